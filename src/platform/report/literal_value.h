// The start value of a report variable as callers write it: "\"Hallo Welt\" ", " '01.01.2026' ",
// "19.000", ".T.". The text is read as one literal and never evaluated, so a quote or an operator in
// a settings text cannot change what the report computes: a text between double quotes, apostrophes
// or square brackets is the text between its first and its last character; digits with an optional
// sign and point are a number; .T., .F., .Y. and .N. are logic values; anything else is the text
// itself, without the blanks around it.
#pragma once

#include "platform/runtime/codepage.h"
#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

#include <QString>

namespace platform::report {

// Fails only for a character the code page cannot hold (InvalidArgument, German message).
Result<runtime::Value> literalValue(const QString& text, runtime::CodePage codePage);

} // namespace platform::report
