#include "platform/dbf/record_buffer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform::dbf {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\0'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.remove_suffix(1);
    return s;
}

bool allDigits(std::string_view s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool validDate(std::string_view d)
{
    if (d.size() != 8 || !allDigits(d))
        return false;
    const int y = std::atoi(std::string(d.substr(0, 4)).c_str());
    const int m = std::atoi(std::string(d.substr(4, 2)).c_str());
    const int day = std::atoi(std::string(d.substr(6, 2)).c_str());
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || m < 1 || m > 12 || day < 1)
        return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return day <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Adds one to a decimal digit string ("" counts as 0).
void increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Right-aligned decimal text with exactly `dec` decimals, rounded half away from zero on the value's
// 15 significant decimal digits (so 2.675 gives 2.68 although the double is slightly below).
Result<std::string> formatNumber(double value, std::uint32_t width, std::uint8_t dec)
{
    if (!std::isfinite(value))
        return makeError(ErrorCode::InvalidArgument, "number is not finite");
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    digits.push_back(buf[0]);
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);
    const long keep = static_cast<long>(exponent) + 1 + dec;

    std::string scaled; // round(|value| * 10^dec) as digits
    if (keep >= 0) {
        if (keep < static_cast<long>(digits.size())) {
            const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
            scaled = digits.substr(0, static_cast<std::size_t>(keep));
            if (up)
                increment(scaled);
        } else {
            scaled = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
        }
    }
    const std::size_t firstNonZero = scaled.find_first_not_of('0');
    scaled = firstNonZero == std::string::npos ? std::string() : scaled.substr(firstNonZero);
    const bool negative = value < 0 && !scaled.empty();
    if (scaled.size() < std::size_t(dec) + 1)
        scaled.insert(0, std::size_t(dec) + 1 - scaled.size(), '0');
    if (dec > 0)
        scaled.insert(scaled.size() - dec, 1, '.');
    if (negative)
        scaled.insert(0, 1, '-');
    if (scaled.size() > width)
        return makeError(ErrorCode::Overflow, "number " + scaled + " does not fit width " + std::to_string(width));
    return std::string(width - scaled.size(), ' ') + scaled;
}

Result<std::optional<double>> parseNumber(std::string_view raw)
{
    std::string_view t = trimmed(raw);
    if (t.empty())
        return std::optional<double>();
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    std::size_t digits = 0, dots = 0;
    for (std::size_t j = i; j < t.size(); ++j) {
        if (t[j] == '.')
            ++dots;
        else if (t[j] >= '0' && t[j] <= '9')
            ++digits;
        else
            return makeError(ErrorCode::Corruption, "numeric field holds \"" + std::string(raw) + "\"");
    }
    if (digits == 0 || dots > 1)
        return makeError(ErrorCode::Corruption, "numeric field holds \"" + std::string(raw) + "\"");
    return std::optional<double>(std::strtod(std::string(t).c_str(), nullptr));
}

} // namespace

RecordBuffer::RecordBuffer(const DbfHeader& header)
    : m_header(&header), m_bytes(header.recordLength(), ' ')
{
}

void RecordBuffer::blank()
{
    m_bytes.assign(m_header->recordLength(), ' ');
}

std::string_view RecordBuffer::raw(std::size_t i) const
{
    const FieldInfo& f = m_header->fields().at(i);
    return std::string_view(m_bytes).substr(f.offset, f.length);
}

Status RecordBuffer::setRaw(std::size_t i, std::string_view bytes)
{
    const FieldInfo& f = m_header->fields().at(i);
    if (bytes.size() != f.length)
        return makeError(ErrorCode::InvalidArgument, "raw value must have the field width", fieldContext(i));
    m_bytes.replace(f.offset, f.length, bytes);
    return success();
}

std::string RecordBuffer::fieldContext(std::size_t i) const
{
    return "field " + m_header->fields().at(i).name;
}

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
    if (!n)
        return makeError(ErrorCode::Corruption, n.error().message, fieldContext(i));
    return n;
}

Result<std::string> RecordBuffer::date(std::size_t i) const
{
    if (Status ok = checkType(i, "D"); !ok)
        return ok.error();
    std::string_view d = raw(i);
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
    default: return std::optional<bool>();
    }
}

Result<std::uint32_t> RecordBuffer::memoBlock(std::size_t i) const
{
    if (Status ok = checkType(i, "MGB"); !ok)
        return ok.error();
    std::string_view r = raw(i);
    if (r.size() == 4)
        return std::uint32_t(std::uint8_t(r[0])) | std::uint32_t(std::uint8_t(r[1])) << 8 |
               std::uint32_t(std::uint8_t(r[2])) << 16 | std::uint32_t(std::uint8_t(r[3])) << 24;
    std::string_view t = trimmed(r);
    if (t.empty())
        return std::uint32_t(0);
    if (!allDigits(t) || t.size() > 10 || std::strtoull(std::string(t).c_str(), nullptr, 10) > 0xFFFFFFFFull)
        return makeError(ErrorCode::Corruption, "memo pointer holds \"" + std::string(r) + "\"", fieldContext(i));
    return static_cast<std::uint32_t>(std::strtoull(std::string(t).c_str(), nullptr, 10));
}

Status RecordBuffer::setText(std::size_t i, std::string_view bytes)
{
    if (Status ok = checkType(i, "C"); !ok)
        return ok;
    const FieldInfo& f = m_header->fields()[i];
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
    return setRaw(i, value ? (*value ? "T" : "F") : " ");
}

Status RecordBuffer::setMemoBlock(std::size_t i, std::uint32_t block)
{
    if (Status ok = checkType(i, "MGB"); !ok)
        return ok;
    const FieldInfo& f = m_header->fields()[i];
    if (f.length == 4) {
        std::string b(4, '\0');
        for (int k = 0; k < 4; ++k)
            b[k] = static_cast<char>((block >> (8 * k)) & 0xFF);
        return setRaw(i, b);
    }
    if (block == 0)
        return setRaw(i, std::string(f.length, ' '));
    std::string text = std::to_string(block);
    if (text.size() > f.length)
        return makeError(ErrorCode::Overflow, "memo block number too big", fieldContext(i));
    return setRaw(i, std::string(f.length - text.size(), ' ') + text);
}

} // namespace platform::dbf
