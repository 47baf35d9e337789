// The dynamic value of the expression engine and of field access: nil, logic, number, text, date,
// array and object reference. Text is raw bytes in the table code page (850); conversion to
// Unicode happens at the data server.
#pragma once

#include "platform/runtime/date.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::runtime {

enum class ValueType : std::uint8_t { Nil, Logic, Number, Text, Date, Array, Object };

// Something outside the value world that a value refers to (a window, a table server...).
class Object {
public:
    virtual ~Object() = default;
    virtual std::string typeName() const = 0;
};

class Value {
public:
    using Array = std::vector<Value>;

    // How Str() without a width shows a number: width 0 means "not from a field", so the default
    // integer width applies and the decimals follow the computation.
    struct Number {
        double value = 0;
        std::int16_t width = 0;
        std::int16_t decimals = 0;
    };

    Value() = default;  // NIL
    static Value logic(bool value);
    static Value number(double value, int decimals = 0);
    static Value fieldNumber(double value, int width, int decimals);  // read from an N/F field
    static Value text(std::string bytes);
    static Value date(Date value);
    static Value array(Array elements);  // a new array; copies of the value share it
    static Value object(std::shared_ptr<Object> object);

    ValueType type() const { return static_cast<ValueType>(m_data.index()); }
    bool isNil() const { return type() == ValueType::Nil; }

    // Accessors require the matching type().
    bool asLogic() const { return std::get<bool>(m_data); }
    double asNumber() const { return std::get<Number>(m_data).value; }
    const Number& numberShape() const { return std::get<Number>(m_data); }
    const std::string& asText() const { return std::get<std::string>(m_data); }
    std::string& asText() { return std::get<std::string>(m_data); }
    Date asDate() const { return std::get<Date>(m_data); }
    const std::shared_ptr<Array>& asArray() const { return std::get<std::shared_ptr<Array>>(m_data); }
    const std::shared_ptr<Object>& asObject() const { return std::get<std::shared_ptr<Object>>(m_data); }

    // The width Str() uses for this number without explicit width, and its decimals.
    int strWidth() const;
    int strDecimals() const { return numberShape().decimals; }

private:
    using Data = std::variant<std::monostate, bool, Number, std::string, Date, std::shared_ptr<Array>,
                              std::shared_ptr<Object>>;
    explicit Value(Data data) : m_data(std::move(data)) {}

    Data m_data;
};

// German name of a value type for messages ("Text", "Zahl", ...).
const char* typeName(ValueType type);

} // namespace platform::runtime
