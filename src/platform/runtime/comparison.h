// xBase comparison of values. Texts compare bytewise (machine collation of the table code page);
// `=` is the non-exact comparison of SET EXACT OFF: true when the left text begins with the right
// one (an empty right text matches everything); `==` compares exactly.
#pragma once

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

#include <string_view>

namespace platform::runtime {

// ORDER XBASE-COMPARE: the parser's comparison operators map onto these one to one.
enum class Comparison {
    Equal,         // =
    ExactEqual,    // ==
    NotEqual,      // != <> #  (the negation of =)
    Less,          // <
    LessEqual,     // <=
    Greater,       // >
    GreaterEqual,  // >=
};

// Three-way text comparison. Not exact: when the right text is a prefix of the left one they are
// equal. Exact: every byte counts, a shorter text sorts first.
int compareText(std::string_view left, std::string_view right, bool exact);

// Compares two values of one type (logic .F. < .T.; the empty date sorts first). NIL equals only
// NIL under =, == and !=; other mixed types, and ordering of NIL, arrays or objects, are a Type
// error. == on arrays and objects is identity.
Result<bool> compareValues(const Value& left, const Value& right, Comparison op);

} // namespace platform::runtime
