/*
 * Converts between the header bytes of a DBF table and a DbfHeader with its list of fields. There
 * are two ways in: parse checks and reads the bytes of an existing table, while forStructure
 * checks a requested field list and computes record offsets, lengths and version from it.
 * serialize turns either result back into bytes. headerLength and storedCount need only the start
 * of the file, so a caller can learn how many bytes parse requires before reading them.
 */
#include "platform/dbf/dbf_header.h"

#include "platform/dbf/byte_order.h"
#include "platform/runtime/ascii_case.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace platform::dbf {

namespace {

using runtime::equalIgnoringCase;
using runtime::upperAscii;

constexpr std::size_t kDescriptorSize = 32;
constexpr char kTerminator = 0x0D;

Error corrupt(const std::string& message, const std::string& context)
{
    return makeError(ErrorCode::Corruption, message, context);
}

Error invalid(const std::string& message, const std::string& field)
{
    return makeError(ErrorCode::InvalidArgument, message, "field " + field);
}

bool validName(const std::string& name)
{
    // At most 10 characters, which leaves room for a zero in the 11-byte name slot. The cast
    // matters because isdigit is undefined for negative char values.
    if (name.empty() || name.size() > 10 || std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

Status checkField(const FieldDef& f)
{
    switch (f.type) {
    case 'C':
        // The upper limit is what two bytes hold; serialize puts the high byte where other types
        // keep their decimals.
        if (f.length < 1 || f.length > 65535)
            return invalid("character width must be 1..65535", f.name);
        if (f.decimals != 0)
            return invalid("character fields have no decimals", f.name);
        break;
    case 'N':
        if (f.length < 1 || f.length > 20)
            return invalid("numeric width must be 1..20", f.name);
        // Decimals need room for the point and one digit before it: width 5 allows 3 decimals, as
        // in 1.234, but not 4.
        if (f.decimals > 15 || (f.decimals > 0 && f.decimals + 2 > static_cast<int>(f.length)))
            return invalid("too many decimals for the width", f.name);
        break;
    case 'D':
    case 'L':
    case 'M':
        // These types have fixed widths: 8 for D, 1 for L and 10 for M.
        if (f.length != (f.type == 'D' ? 8u : f.type == 'L' ? 1u : 10u) || f.decimals != 0)
            return invalid(std::string("wrong width for type ") + f.type, f.name);
        break;
    default:
        return invalid(std::string("unsupported field type ") + f.type, f.name);
    }
    return success();
}

} // namespace

Result<std::uint16_t> DbfHeader::headerLength(std::string_view first32, const std::string& context)
{
    if (first32.size() < kFixedSize)
        return corrupt("table header is truncated", context);
    const std::uint16_t length = bytes::le16(first32.data() + 8);
    // The smallest possible header is the fixed part plus the terminator byte.
    if (length < kFixedSize + 1)
        return corrupt("header length " + std::to_string(length) + " is too small", context);
    return length;
}

std::uint32_t DbfHeader::storedCount(std::string_view first32)
{
    // Does not check the size: the caller must pass at least 8 bytes.
    return bytes::le32(first32.data() + 4);
}

Result<DbfHeader> DbfHeader::parse(std::string_view bytes, const std::string& context)
{
    auto length = headerLength(bytes, context);
    if (!length)
        return length.error();
    if (bytes.size() < *length)
        return corrupt("table header is truncated", context);

    DbfHeader h;
    h.m_version = static_cast<std::uint8_t>(bytes[0]);
    // The name before :: is looked up only among namespaces and types, so the parameter called
    // bytes does not hide the namespace.
    h.m_recordCount = bytes::le32(bytes.data() + 4);
    h.m_headerLength = *length;
    h.m_recordLength = bytes::le16(bytes.data() + 10);
    h.m_flags = static_cast<std::uint8_t>(bytes[28]);
    h.m_codePage = static_cast<std::uint8_t>(bytes[29]);
    if (h.m_recordLength < 1)
        return corrupt("record length is zero", context);

    // Byte 0 of each record is the deletion mark, so the first field starts at 1.
    std::uint32_t offset = 1;
    std::size_t pos = kFixedSize;
    bool terminated = false;
    // Ends at the terminator, or without one when the rest is too short for another descriptor,
    // which is then reported as corruption. Bytes after the terminator are ignored.
    while (pos < h.m_headerLength) {
        if (bytes[pos] == kTerminator) {
            terminated = true;
            break;
        }
        if (pos + kDescriptorSize > h.m_headerLength)
            break;
        std::string_view d = bytes.substr(pos, kDescriptorSize);
        FieldInfo f;
        // The name ends at its first zero byte. Without one, find returns npos and the minimum
        // takes all 11 bytes.
        const std::size_t nameEnd = std::min<std::size_t>(d.substr(0, 11).find('\0'), 11);
        f.name = std::string(d.substr(0, nameEnd));
        f.type = upperAscii(d[11]);
        f.length = std::uint8_t(d[16]);
        f.decimals = std::uint8_t(d[17]);
        // Character fields use the decimals byte as the high byte of their width: 44 and 1 give 44
        // + 256 = 300.
        if (f.type == 'C') {
            f.length += 256u * f.decimals;
            f.decimals = 0;
        }
        if (f.length == 0)
            return corrupt("field " + f.name + " has width 0", context);
        f.offset = offset;
        offset += f.length;
        h.m_fields.push_back(std::move(f));
        pos += kDescriptorSize;
    }
    if (!terminated)
        return corrupt("field list has no terminator", context);
    if (h.m_fields.empty())
        return corrupt("table has no fields", context);
    // Readers would place every record wrongly after one that is longer or shorter than its fields.
    if (offset != h.m_recordLength)
        return corrupt("record length " + std::to_string(h.m_recordLength) + " differs from the fields' " +
                           std::to_string(offset),
                       context);
    return h;
}

Result<DbfHeader> DbfHeader::forStructure(const std::vector<FieldDef>& fields, std::uint8_t codePage)
{
    if (fields.empty())
        return makeError(ErrorCode::InvalidArgument, "a table needs at least one field");
    // Keeps the header length within 16 bits: with a 32-byte fixed part, 2046 fields need 32 +
    // 65472 + 1 = 65505 bytes, and one more field would give 65537.
    if (fields.size() > 2046)
        return makeError(ErrorCode::InvalidArgument, "too many fields");
    DbfHeader h;
    h.m_codePage = codePage;
    std::uint32_t offset = 1;
    for (const FieldDef& def : fields) {
        // Name and type are put in upper case first, so the checks below see them as they will be
        // stored.
        FieldInfo f{upperAscii(def.name), upperAscii(def.type),
                    def.length, def.decimals, offset};
        if (!validName(f.name))
            return invalid("bad field name", def.name);
        // h holds only the fields before this one. The test is whether an index was found, so a
        // match at index 0 counts too.
        if (h.fieldIndex(f.name))
            return invalid("field name used twice", def.name);
        Status ok = checkField(FieldDef{f.name, f.type, f.length, f.decimals});
        if (!ok)
            return ok.error();
        offset += f.length;
        // Checked after each field, so the sum cannot overflow 32 bits and fits the 16-bit record
        // length below.
        if (offset > 65535)
            return invalid("record longer than 65535 bytes", def.name);
        h.m_fields.push_back(std::move(f));
    }
    h.m_recordLength = static_cast<std::uint16_t>(offset);
    h.m_headerLength = static_cast<std::uint16_t>(kFixedSize + kDescriptorSize * fields.size() + 1);
    // Depends on the finished field list, as hasMemo searches it for an M field.
    h.m_version = h.hasMemo() ? kVersionFoxProMemo : kVersionPlain;
    return h;
}

std::string DbfHeader::serialize() const
{
    // Starts as zeros, so every byte not set below is written as zero, including any space after
    // the terminator.
    std::string b(m_headerLength, '\0');
    b[0] = static_cast<char>(m_version);
    // Replaces exactly 7 bytes by 7, three for the date and four for the record count, so nothing
    // after them shifts.
    b.replace(1, 7, dateAndCount());
    bytes::putLe16(b.data() + 8, m_headerLength);
    bytes::putLe16(b.data() + 10, m_recordLength);
    b[28] = static_cast<char>(m_flags);
    b[29] = static_cast<char>(m_codePage);
    std::size_t pos = kFixedSize;
    for (const FieldInfo& f : m_fields) {
        // Source and target have equal lengths, so the string keeps its size and a shorter name
        // stays padded with zeros.
        b.replace(pos, std::min<std::size_t>(f.name.size(), 10), f.name.substr(0, 10));
        b[pos + 11] = f.type;
        // parse does not read this offset back; it adds up the field widths instead.
        bytes::putLe32(b.data() + pos + 12, f.offset);
        b[pos + 16] = static_cast<char>(f.length & 0xFF);
        // The reverse of the split width in parse: 300 is stored as 44 here and 1 in the next
        // byte.
        b[pos + 17] = static_cast<char>(f.type == 'C' ? f.length >> 8 : f.decimals);
        pos += kDescriptorSize;
    }
    b[pos] = kTerminator;
    return b;
}

std::string DbfHeader::dateAndCount() const
{
    std::string b(7, '\0');
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own structure instead of storage shared between threads.
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 2024 is 124 and is stored as 24. tm_mon starts at 0, hence the
    // 1 added below.
    b[0] = static_cast<char>(local.tm_year % 100);
    b[1] = static_cast<char>(local.tm_mon + 1);
    b[2] = static_cast<char>(local.tm_mday);
    bytes::putLe32(b.data() + 3, m_recordCount);
    return b;
}

bool DbfHeader::hasMemo() const
{
    return std::any_of(m_fields.begin(), m_fields.end(), [](const FieldInfo& f) { return f.type == 'M'; });
}

std::optional<std::size_t> DbfHeader::fieldIndex(std::string_view name) const
{
    // parse does not refuse repeated names, so in such a table the first field of that name is
    // found.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (equalIgnoringCase(m_fields[i].name, name))
            return i;
    return std::nullopt;
}

std::vector<FieldDef> DbfHeader::structure() const
{
    // Offsets are left out, since forStructure computes them anew from the widths.
    std::vector<FieldDef> out;
    for (const FieldInfo& f : m_fields)
        out.push_back({f.name, f.type, f.length, f.decimals});
    return out;
}

} // namespace platform::dbf
