/*
 * Moves single field values between table records and turns loose text into numbers and dates.
 * readField decodes a field into a FieldValue that carries its type. writeField puts such a value
 * into a record buffer, putField into a table's current record, and both refuse a type that does
 * not fit. numberOfText and dateOfText work on plain text and share the trimming and digit
 * helpers.
 */
#include "update/field_values.h"

#include "platform/runtime/date.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace update {

using platform::Status;
using platform::dbf::RecordBuffer;

// Only blanks are removed, not tabs or line ends; a text of nothing but blanks becomes empty.
std::string trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

namespace {

std::string rightTrimmed(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

bool allDigits(std::string_view text)
{
    return !text.empty()
           && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

int toInt(std::string_view digits)
{
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Two-digit years turn at 80: "81" gives 1981, "80" gives 2080 and "05" gives 2005. Four digits
// are taken as they are.
int fullYear(std::string_view year)
{
    const int value = toInt(year);
    if (year.size() == 4)
        return value;
    return value > 80 ? 1900 + value : 2000 + value;
}

} // namespace

// The field index is not checked here and must be valid for the record. A field whose content
// cannot be decoded gives back the error instead of a value.
platform::Result<FieldValue> readField(platform::dbf::TableFiles& table, const RecordBuffer& record, std::size_t field)
{
    FieldValue value;
    value.type = record.header().fields()[field].type;
    const std::string_view raw = record.raw(field);
    switch (value.type) {
    case 'C':
        // Leading blanks belong to the text and are kept; only the padding on the right goes.
        value.text = rightTrimmed(raw);
        break;
    case 'N':
    case 'F': {
        auto number = record.number(field);
        if (!number)
            return number.error();
        value.number = *number;
        value.text = trimmed(raw);
        break;
    }
    case 'D': {
        auto date = record.date(field);
        if (!date)
            return date.error();
        value.date = *date;
        value.text = std::string(raw);
        break;
    }
    case 'L': {
        auto logic = record.logical(field);
        if (!logic)
            return logic.error();
        value.logic = *logic;
        value.text = std::string(raw);
        break;
    }
    case 'M': {
        auto memo = table.readMemo(record, field);
        if (!memo)
            return memo.error();
        value.text = std::move(*memo);
        break;
    }
    default:
        value.text = std::string(raw);
    }
    return value;
}

// N and F may be exchanged for each other; any other difference in type is an error. Memo text is
// not written here but collected in `memos` under its field index, for the caller to store.
Status writeField(RecordBuffer& record, std::size_t field, const FieldValue& value,
                  std::map<std::size_t, std::string>& memos)
{
    const char type = record.header().fields()[field].type;
    const bool numeric = (type == 'N' || type == 'F') && (value.type == 'N' || value.type == 'F');
    if (type != value.type && !numeric)
        return platform::makeError(platform::ErrorCode::Type, "field types differ");
    switch (type) {
    case 'C': return record.setText(field, value.text);
    case 'N':
    case 'F': return record.setNumber(field, value.number);
    case 'D': return record.setDate(field, value.date);
    case 'L': return record.setLogical(field, value.logic);
    case 'M':
        // An empty memo makes no entry, so the caller finds only fields that have text to store.
        if (!value.text.empty())
            memos[field] = value.text;
        return platform::success();
    default: return platform::makeError(platform::ErrorCode::Unsupported, "field type not supported");
    }
}

// Follows the same type rule as writeField, but writes memos at once, including an empty one.
Status putField(platform::dbf::Table& table, std::size_t field, const FieldValue& value)
{
    const char type = table.fields()[field].type;
    const bool numeric = (type == 'N' || type == 'F') && (value.type == 'N' || value.type == 'F');
    if (type != value.type && !numeric)
        return platform::makeError(platform::ErrorCode::Type, "field types differ");
    switch (type) {
    case 'C': return table.putText(field, value.text);
    case 'N':
    case 'F': return table.putNumber(field, value.number);
    case 'D': return table.putDate(field, value.date);
    case 'L': return table.putLogical(field, value.logic);
    case 'M': return table.putMemo(field, value.text);
    default: return platform::makeError(platform::ErrorCode::Unsupported, "field type not supported");
    }
}

// Reads the number at the start of the text and ignores what follows: "12,50 EUR" is cut to
// "12,50" and gives 12.5. Text that does not start with a number gives 0.
double numberOfText(std::string_view text)
{
    std::string digits = trimmed(text);
    std::size_t end = 0;
    if (end < digits.size() && (digits[end] == '-' || digits[end] == '+'))
        ++end;
    while (end < digits.size() && (std::isdigit(static_cast<unsigned char>(digits[end])) || digits[end] == '.'
                                   || digits[end] == ','))
        ++end;
    digits.resize(end);
    for (char& c : digits)
        if (c == ',')
            c = '.';
    // from_chars accepts a leading minus but no plus, so "+5" would otherwise give 0.
    if (!digits.empty() && digits.front() == '+')
        digits.erase(0, 1);
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Three outcomes must be told apart: an empty string for blank text, no value for text that is not
// a date, and otherwise the date's key.
std::optional<std::string> dateOfText(std::string_view text)
{
    const std::string t = trimmed(text);
    if (t.empty())
        return std::string();
    std::string day, month, year;
    // Six digits without separators are read as day, month and year: "010203" is 1 February 2003.
    if (t.size() == 6 && allDigits(t)) {
        day = t.substr(0, 2);
        month = t.substr(2, 2);
        year = t.substr(4, 2);
    } else {
        const std::size_t first = t.find_first_of("./-");
        const std::size_t second = first == std::string::npos ? first : t.find_first_of("./-", first + 1);
        // Both separators must be the same, so "1.2.2003" passes and "1.2-2003" does not. A third
        // separator ends up in the year and fails the digit test below.
        if (second == std::string::npos || t[first] != t[second])
            return std::nullopt;
        day = t.substr(0, first);
        month = t.substr(first + 1, second - first - 1);
        year = t.substr(second + 1);
    }
    // The length limits also keep the numbers small enough for toInt, which does not report an
    // overflow.
    if (!allDigits(day) || !allDigits(month) || !allDigits(year) || day.size() > 2 || month.size() > 2
        || (year.size() != 2 && year.size() != 4))
        return std::nullopt;
    const platform::runtime::Date date = platform::runtime::Date::fromYmd(fullYear(year), toInt(month), toInt(day));
    if (date.isEmpty())
        return std::nullopt;
    return date.toKey();
}

} // namespace update
