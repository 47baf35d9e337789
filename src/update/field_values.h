// Field values as the update commands move them between tables: read from a record with their type,
// written into a record of the same type, and the text conversions of a field-type change.
#pragma once

#include "platform/dbf/table.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace update {

struct FieldValue {
    char type = 'C';
    std::string text;                // C: without trailing blanks; M: the memo text; N, D, L: raw bytes
    std::optional<double> number;    // N, F
    std::string date;                // D: "YYYYMMDD" or empty
    std::optional<bool> logic;       // L
};

// The value of field `field` of `record` (a record of `table`).
platform::Result<FieldValue> readField(platform::dbf::TableFiles& table, const platform::dbf::RecordBuffer& record,
                                       std::size_t field);
// Writes a value of the field's own type into a record; a memo goes into `memos`. Overflow when it
// does not fit, Type when the types differ.
platform::Status writeField(platform::dbf::RecordBuffer& record, std::size_t field, const FieldValue& value,
                            std::map<std::size_t, std::string>& memos);
// The same through the cursor of an open table (its current record).
platform::Status putField(platform::dbf::Table& table, std::size_t field, const FieldValue& value);

std::string trimmed(std::string_view text);

// The number a text begins with after leading blanks (decimal point or comma), 0 when none.
double numberOfText(std::string_view text);

// A date read from a text: "ddmmyy" (six digits), or day, month and year separated by ".", "/" or
// "-" with a year of two or four digits; two-digit years above 80 are 19yy, the others 20yy. "" for
// an empty or blank text; nullopt for any other form or an impossible date.
std::optional<std::string> dateOfText(std::string_view text);

} // namespace update
