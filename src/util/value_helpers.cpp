/*
 * Joins dynamic arrays and turns a dynamic value into message text. ADDARRAYS fills its result
 * from deepCopy, so changing a nested array in the result leaves the arguments as they were.
 */
#include "util/value_helpers.h"

#include "platform/runtime/number_format.h"

#include <cmath>

using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

// Recurses into nested arrays; a value of another type is returned as an ordinary Value copy,
// which ends the recursion.
Value deepCopy(const Value& v)
{
    if (v.type() != ValueType::Array)
        return v;
    Value::Array copy;
    copy.reserve(v.asArray()->size());
    for (const auto& e : *v.asArray())
        copy.push_back(deepCopy(e));
    return Value::array(std::move(copy));
}

} // namespace

Value ADDARRAYS(const Value& first, const Value& second)
{
    Value::Array joined;
    if (first.type() == ValueType::Array) {
        for (const auto& e : *first.asArray())
            joined.push_back(deepCopy(e));
    }
    if (second.type() == ValueType::Array) {
        for (const auto& e : *second.asArray())
            joined.push_back(deepCopy(e));
    }
    return Value::array(std::move(joined));
}

std::string ZeigeInhalt(const Value& value)
{
    switch (value.type()) {
    case ValueType::Text: return value.asText();
    case ValueType::Date: return value.asDate().toGerman();
    case ValueType::Object: return "ZeigeInhalt() OBJECT";
    case ValueType::Number:
        // 5 with no decimals set is shown as a number; 2.5, or 5 carrying two decimals, drops to
        // the default text.
        if (value.strDecimals() == 0 && std::trunc(value.asNumber()) == value.asNumber())
            return platform::runtime::str(value.asNumber(), value.strWidth(), 0);
        [[fallthrough]];
    default: return "ZeigeInhalt() One of the many others";
    }
}
