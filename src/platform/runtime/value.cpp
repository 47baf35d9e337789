// Construction of values and the width rule of Str() without a width.
#include "platform/runtime/value.h"

#include "platform/runtime/number_format.h"

#include <algorithm>

namespace platform::runtime {

Value Value::logic(bool value)
{
    return Value(Data(value));
}

Value Value::number(double value, int decimals)
{
    // The clamp comes before the narrowing to 16 bits. Computed decimals can exceed the limit:
    // multiplying two numbers with 10 decimals asks for 20, and 15 is stored.
    return Value(Data(Number{value, 0, std::int16_t(std::clamp(decimals, 0, kMaxDecimals))}));
}

Value Value::fieldNumber(double value, int width, int decimals)
{
    // A width below 1 is raised to 1, since 0 would make strWidth() treat the number as one that
    // did not come from a field.
    return Value(Data(Number{value, std::int16_t(std::clamp(width, 1, 255)),
                             std::int16_t(std::clamp(decimals, 0, kMaxDecimals))}));
}

Value Value::text(std::string bytes)
{
    return Value(Data(std::move(bytes)));
}

Value Value::date(Date value)
{
    return Value(Data(value));
}

Value Value::array(Array elements)
{
    return Value(Data(std::make_shared<Array>(std::move(elements))));
}

Value Value::object(std::shared_ptr<Object> object)
{
    return Value(Data(std::move(object)));
}

int Value::strWidth() const
{
    const Number& n = numberShape();
    if (n.width > 0)
        return n.width;
    // A field width already covers point and decimals, but the default covers the integer part
    // alone. With 2 decimals 3 places are added, one of them for the point; with 0 decimals
    // nothing is added.
    return defaultIntegerWidth(n.value) + (n.decimals > 0 ? n.decimals + 1 : 0);
}

const char* typeName(ValueType type)
{
    switch (type) {
    case ValueType::Nil: return "NIL";
    case ValueType::Logic: return "Logik";
    case ValueType::Number: return "Zahl";
    case ValueType::Text: return "Text";
    case ValueType::Date: return "Datum";
    case ValueType::Array: return "Array";
    case ValueType::Object: return "Objekt";
    }
    return "?";
}

} // namespace platform::runtime
