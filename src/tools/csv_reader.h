// Reads a semicolon-separated text file: fields may be quoted with double quotes ("" for a quote
// inside); a quoted field may span lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tools {

class CsvReader {
public:
    explicit CsvReader(std::string text) : m_text(std::move(text)) {}
    // The next row, or nullopt at the end. line() is the line the row started on.
    std::optional<std::vector<std::string>> next();
    int line() const { return m_rowLine; }

private:
    std::string m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
    int m_rowLine = 0;
};

} // namespace tools
