/*
 * Holds the bytes of one record and converts its fields to and from typed values, using the
 * offsets, widths and types of the table header. A typed getter checks the field type, then parses
 * the slice from raw(). A typed setter checks too, builds the field's bytes and hands them to
 * setRaw(), which alone writes a single field. A refused value comes back as an error and leaves
 * the record unchanged.
 */
#include "platform/dbf/record_buffer.h"

#include "platform/dbf/byte_order.h"

#include "platform/runtime/date.h"
#include "platform/runtime/number_format.h"

#include <cstdlib>

namespace platform::dbf {

namespace {

// Strips NUL bytes as well as blanks, so a field filled with zero bytes counts as empty.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\0'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.remove_suffix(1);
    return s;
}

// True for an empty text, so callers test the length themselves.
bool allDigits(std::string_view s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool validDate(std::string_view d)
{
    return d.size() == 8 && allDigits(d) && runtime::Date::fromKey(d).ok();
}

// Right-aligned decimal text with exactly `dec` decimals, rounded half away from zero.
Result<std::string> formatNumber(double value, std::uint32_t width, std::uint8_t dec)
{
    // Checked before formatting, as the buffer below has a fixed size.
    if (dec > runtime::kMaxDecimals)
        return makeError(ErrorCode::Unsupported, "more than 15 decimals");
    char buf[runtime::kFixedBufferSize];
    const std::size_t n = runtime::formatFixed(value, dec, buf);
    // formatFixed() reports infinity and NaN by a length of 0.
    if (n == 0)
        return makeError(ErrorCode::InvalidArgument, "number is not finite");
    std::string text(buf, n);
    // A small negative value can round to zero: -0.001 with 2 decimals gives "-0.00", stored as
    // "0.00".
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1); // no negative zero
    // Digits are never cut: 12345.678 with 2 decimals needs 8 characters and fails in a field of
    // width 6.
    if (text.size() > width)
        return makeError(ErrorCode::Overflow, "number " + text + " does not fit width " + std::to_string(width));
    return std::string(width - text.size(), ' ') + text;
}

// Keeps two cases apart: a blank field succeeds with no value, while unreadable text is an error.
Result<std::optional<double>> parseNumber(std::string_view raw)
{
    if (trimmed(raw).empty())
        return std::optional<double>();
    auto n = runtime::parseFieldNumber(trimmed(raw));
    if (!n)
        return makeError(ErrorCode::Corruption, "numeric field holds \"" + std::string(raw) + "\"");
    return std::optional<double>(*n);
}

} // namespace

// Keeps a pointer to the header, which must outlive the buffer. The blanks also fill the deletion
// flag, which marks the record as not deleted.
RecordBuffer::RecordBuffer(const DbfHeader& header)
    : m_header(&header), m_bytes(header.recordLength(), ' ')
{
}

void RecordBuffer::blank()
{
    m_bytes.assign(m_header->recordLength(), ' ');
}

// The view points into m_bytes, so it shows later changes and must not be kept beyond the buffer.
// A bad index throws here, while the typed methods return NotFound from checkType() first.
std::string_view RecordBuffer::raw(std::size_t i) const
{
    const FieldInfo& f = m_header->fields().at(i);
    return std::string_view(m_bytes).substr(f.offset, f.length);
}

Status RecordBuffer::setRaw(std::size_t i, std::string_view bytes)
{
    const FieldInfo& f = m_header->fields().at(i);
    // A value of another length would shift all fields behind it and change the record length.
    if (bytes.size() != f.length)
        return makeError(ErrorCode::InvalidArgument, "raw value must have the field width", fieldContext(i));
    m_bytes.replace(f.offset, f.length, bytes);
    return success();
}

std::string RecordBuffer::fieldContext(std::size_t i) const
{
    return "field " + m_header->fields().at(i).name;
}

// `types` is a set of type letters, any of which will do: "NF" accepts N and F. The index is
// tested first because the lines after it use it unchecked; the message counts fields from 1.
Status RecordBuffer::checkType(std::size_t i, std::string_view types) const
{
    if (i >= m_header->fields().size())
        return makeError(ErrorCode::NotFound, "no field number " + std::to_string(i + 1));
    if (types.find(m_header->fields()[i].type) == std::string_view::npos)
        return makeError(ErrorCode::Type, std::string("field has type ") + m_header->fields()[i].type,
                         fieldContext(i));
    return success();
}

Result<std::optional<double>> RecordBuffer::number(std::size_t i) const
{
    if (Status ok = checkType(i, "NF"); !ok)
        return ok.error();
    auto n = parseNumber(raw(i));
    // Wraps the error again to add the field name, which parseNumber() does not know.
    if (!n)
        return makeError(ErrorCode::Corruption, n.error().message, fieldContext(i));
    return n;
}

Result<std::string> RecordBuffer::date(std::size_t i) const
{
    if (Status ok = checkType(i, "D"); !ok)
        return ok.error();
    std::string_view d = raw(i);
    // Blanks and eight zeros both mean no date, and the caller gets an empty string for either.
    if (trimmed(d).empty() || d == "00000000")
        return std::string();
    if (!validDate(d))
        return makeError(ErrorCode::Corruption, "date field holds \"" + std::string(d) + "\"", fieldContext(i));
    return std::string(d);
}

Result<std::optional<bool>> RecordBuffer::logical(std::size_t i) const
{
    if (Status ok = checkType(i, "L"); !ok)
        return ok.error();
    switch (raw(i)[0]) {
    case 'T': case 't': case 'Y': case 'y': return std::optional<bool>(true);
    case 'F': case 'f': case 'N': case 'n': return std::optional<bool>(false);
    // Any other byte, such as a blank or '?', means not set and is no error.
    default: return std::optional<bool>();
    }
}

Result<std::uint32_t> RecordBuffer::memoBlock(std::size_t i) const
{
    if (Status ok = checkType(i, "MGB"); !ok)
        return ok.error();
    std::string_view r = raw(i);
    // The width decides the form, not the type letter: four bytes are a little-endian number, so
    // 10 00 00 00 is block 16. Other widths hold decimal text.
    if (r.size() == 4)
        return bytes::le32(r.data());
    std::string_view t = trimmed(r);
    // A blank pointer reads as block 0, the value that setMemoBlock() writes as blanks.
    if (t.empty())
        return std::uint32_t(0);
    // The limit of 10 digits keeps strtoull within 64 bits, so the comparison sees the true value:
    // 4294967295 passes and 4294967296 is refused.
    if (!allDigits(t) || t.size() > 10 || std::strtoull(std::string(t).c_str(), nullptr, 10) > 0xFFFFFFFFull)
        return makeError(ErrorCode::Corruption, "memo pointer holds \"" + std::string(r) + "\"", fieldContext(i));
    return static_cast<std::uint32_t>(std::strtoull(std::string(t).c_str(), nullptr, 10));
}

Status RecordBuffer::setText(std::size_t i, std::string_view bytes)
{
    if (Status ok = checkType(i, "C"); !ok)
        return ok;
    const FieldInfo& f = m_header->fields()[i];
    // Text that is too long is refused rather than cut, unlike an index key in
    // KeyEncoder::characterKey().
    if (bytes.size() > f.length)
        return makeError(ErrorCode::Overflow,
                         "text of " + std::to_string(bytes.size()) + " bytes does not fit width " + std::to_string(f.length),
                         fieldContext(i));
    std::string padded(bytes);
    padded.resize(f.length, ' ');
    return setRaw(i, padded);
}

Status RecordBuffer::setNumber(std::size_t i, std::optional<double> value)
{
    if (Status ok = checkType(i, "NF"); !ok)
        return ok;
    const FieldInfo& f = m_header->fields()[i];
    // No value is stored as blanks, which number() reads back as no value, distinct from 0.
    if (!value)
        return setRaw(i, std::string(f.length, ' '));
    auto text = formatNumber(*value, f.length, f.decimals);
    if (!text)
        return makeError(text.error().code, text.error().message, fieldContext(i));
    return setRaw(i, *text);
}

Status RecordBuffer::setDate(std::size_t i, std::string_view yyyymmdd)
{
    if (Status ok = checkType(i, "D"); !ok)
        return ok;
    // An empty text clears the date. These are eight blanks, so setRaw() refuses them if the field
    // is not 8 bytes wide.
    if (yyyymmdd.empty())
        return setRaw(i, "        ");
    if (!validDate(yyyymmdd))
        return makeError(ErrorCode::InvalidArgument, "not a date: \"" + std::string(yyyymmdd) + "\"", fieldContext(i));
    return setRaw(i, yyyymmdd);
}

Status RecordBuffer::setLogical(std::size_t i, std::optional<bool> value)
{
    if (Status ok = checkType(i, "L"); !ok)
        return ok;
    // A blank stands for not set; logical() returns no value for it.
    return setRaw(i, value ? (*value ? "T" : "F") : " ");
}

Status RecordBuffer::setMemoBlock(std::size_t i, std::uint32_t block)
{
    if (Status ok = checkType(i, "MGB"); !ok)
        return ok;
    const FieldInfo& f = m_header->fields()[i];
    // The same test on the width as in memoBlock(), so that each form is read back as it was
    // written. Block 0 is four zero bytes here.
    if (f.length == 4) {
        std::string b(4, '\0');
        bytes::putLe32(b.data(), block);
        return setRaw(i, b);
    }
    if (block == 0)
        return setRaw(i, std::string(f.length, ' '));
    std::string text = std::to_string(block);
    if (text.size() > f.length)
        return makeError(ErrorCode::Overflow, "memo block number too big", fieldContext(i));
    // Right-aligned: block 37 in a field of width 10 is eight blanks and "37".
    return setRaw(i, std::string(f.length - text.size(), ' ') + text);
}

} // namespace platform::dbf
