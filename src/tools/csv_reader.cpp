/*
 * Walks the text once; position and line count live on between calls of next(), so each call goes
 * on where the last row ended.
 */
#include "tools/csv_reader.h"

namespace tools {

std::optional<std::vector<std::string>> CsvReader::next()
{
    if (m_pos >= m_text.size())
        return std::nullopt;
    m_rowLine = m_line;
    std::vector<std::string> row(1);
    bool quoted = false;
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos++];
        if (quoted) {
            // The doubled quote is tested first, or its first half would end the quoted part:
            // "a""b" yields a"b.
            if (c == '"' && m_pos < m_text.size() && m_text[m_pos] == '"') {
                row.back().push_back('"');
                ++m_pos;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n')
                    ++m_line;
                row.back().push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            row.emplace_back();
        } else if (c == '\n') {
            ++m_line;
            break;
        } else if (c != '\r') {
            row.back().push_back(c);
        }
    }
    // An empty line yields one empty field, not an empty row.
    return row;
}

} // namespace tools
