// One record of a table in memory: the raw bytes (delete flag + fields) and typed access to them.
// Text stays in the table's code page; nothing is converted here.
#pragma once

#include "platform/dbf/dbf_header.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::dbf {

class RecordBuffer {
public:
    static constexpr char kActive = ' ';
    static constexpr char kDeleted = '*';

    // A blank record (all spaces) of the header's layout. The header must outlive the buffer.
    explicit RecordBuffer(const DbfHeader& header);

    const DbfHeader& header() const { return *m_header; }
    std::string& bytes() { return m_bytes; }
    const std::string& bytes() const { return m_bytes; }
    void blank();

    bool deleted() const { return m_bytes[0] == kDeleted; }
    void setDeleted(bool deleted) { m_bytes[0] = deleted ? kDeleted : kActive; }

    // Raw bytes of field i, exactly the field width.
    std::string_view raw(std::size_t i) const;
    // Replaces the raw bytes of field i; InvalidArgument unless exactly the field width.
    Status setRaw(std::size_t i, std::string_view bytes);

    // Typed reads. Errors: Type for the wrong field type, Corruption for garbage bytes.
    Result<std::optional<double>> number(std::size_t i) const;    // N, F; nullopt = blank
    Result<std::string> date(std::size_t i) const;                // D: "YYYYMMDD" or "" when blank
    Result<std::optional<bool>> logical(std::size_t i) const;     // L; nullopt = not set
    Result<std::uint32_t> memoBlock(std::size_t i) const;         // M: 0 = no memo

    // Typed writes. Errors: Type, Overflow (does not fit), InvalidArgument (bad date text).
    Status setText(std::size_t i, std::string_view bytes);        // C: padded with blanks
    Status setNumber(std::size_t i, std::optional<double> value); // N, F: nullopt = blank
    Status setDate(std::size_t i, std::string_view yyyymmdd);     // D: "" = blank
    Status setLogical(std::size_t i, std::optional<bool> value);  // L
    Status setMemoBlock(std::size_t i, std::uint32_t block);      // M: 0 = blank pointer

private:
    Status checkType(std::size_t i, std::string_view types) const;
    std::string fieldContext(std::size_t i) const;

    const DbfHeader* m_header;
    std::string m_bytes;
};

} // namespace platform::dbf
