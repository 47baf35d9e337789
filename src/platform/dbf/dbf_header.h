// The header of a DBF table: the 32-byte table header and the field descriptors that follow it.
//
// Table header (all integers little-endian):
//   off size meaning
//   0   1    version: 0x03 no memo, 0xF5 FoxPro with FPT memo (0x30..0x32 Visual FoxPro)
//   1   3    date of last update YY MM DD (YY < 80 -> 20YY, YY >= 100 -> 1900+YY)
//   4   4    record count
//   8   2    header length = offset of record 1 (authoritative; do not derive it)
//   10  2    record length including the delete flag
//   28  1    flags: 0x01 structural CDX exists, 0x02 memo (Visual FoxPro only)
//   29  1    code page mark (0x02 = 850)
// Field descriptor (32 bytes each from offset 32, list ends with 0x0D):
//   0   11   name, NUL padded      11  1  type letter
//   12  4    offset in the record   16  1  length (C: low byte)
//   17  1    decimals (C: high byte of the length)
#pragma once

#include "platform/runtime/codepage.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dbf {

// A field as the caller describes it when creating a table.
struct FieldDef {
    std::string name;         // up to 10 characters, stored upper case
    char type = 'C';          // C, N, D, L or M
    std::uint32_t length = 0; // C 1..65535, N 1..20, D 8, L 1, M 10
    std::uint8_t decimals = 0;
};

// A field as stored in the header, with its byte offset inside the record.
struct FieldInfo {
    std::string name;
    char type = 'C';
    std::uint32_t length = 0;
    std::uint8_t decimals = 0;
    std::uint32_t offset = 0; // first field = 1 (byte 0 is the delete flag)
};

class DbfHeader {
public:
    static constexpr std::size_t kFixedSize = 32;
    static constexpr std::uint8_t kVersionPlain = 0x03;
    static constexpr std::uint8_t kVersionFoxProMemo = 0xF5;
    static constexpr std::uint8_t kFlagStructuralIndex = 0x01;
    static constexpr std::uint8_t kCodePage850 = 0x02;
    static constexpr std::uint8_t kCodePage1252 = 0x03;
    static constexpr char kEndOfFile = 0x1A; // optional byte after the last record

    // Header length from the first 32 bytes (to know how much to read for parse()).
    static Result<std::uint16_t> headerLength(std::string_view first32, const std::string& context);
    // Record count stored in the first 32 bytes.
    static std::uint32_t storedCount(std::string_view first32);

    // Parses a header area (at least headerLength bytes). Corruption on any inconsistency.
    static Result<DbfHeader> parse(std::string_view bytes, const std::string& context);
    // Builds the header of a new, empty table; InvalidArgument for a bad structure.
    static Result<DbfHeader> forStructure(const std::vector<FieldDef>& fields, std::uint8_t codePage);

    // The whole header area, headerLength() bytes, with today's date.
    std::string serialize() const;
    // Bytes 1..7 (date of last update and record count) for an in-place update.
    std::string dateAndCount() const;

    std::uint8_t version() const { return m_version; }
    std::uint32_t recordCount() const { return m_recordCount; }
    void setRecordCount(std::uint32_t count) { m_recordCount = count; }
    std::uint16_t length() const { return m_headerLength; }
    std::uint16_t recordLength() const { return m_recordLength; }
    std::uint8_t flags() const { return m_flags; }
    void setFlags(std::uint8_t flags) { m_flags = flags; }
    std::uint8_t codePage() const { return m_codePage; }
    // The code page of the table's text: 1252 when marked so, 850 otherwise (also for 0x00, 0x01).
    runtime::CodePage textCodePage() const
    {
        return m_codePage == kCodePage1252 ? runtime::CodePage::Cp1252 : runtime::CodePage::Cp850;
    }
    bool hasStructuralIndex() const { return m_flags & kFlagStructuralIndex; }
    bool hasMemo() const;

    const std::vector<FieldInfo>& fields() const { return m_fields; }
    // Field index by name, ignoring case.
    std::optional<std::size_t> fieldIndex(std::string_view name) const;
    // The structure as FieldDefs (for creating a table like this one).
    std::vector<FieldDef> structure() const;

private:
    std::uint8_t m_version = kVersionPlain;
    std::uint32_t m_recordCount = 0;
    std::uint16_t m_headerLength = 0;
    std::uint16_t m_recordLength = 0;
    std::uint8_t m_flags = 0;
    std::uint8_t m_codePage = 0;
    std::vector<FieldInfo> m_fields;
};

} // namespace platform::dbf
