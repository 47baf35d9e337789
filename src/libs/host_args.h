// The arguments of one call from a host: an argument past the count is missing and reads as NIL,
// and each reader applies the default of a missing or mistyped argument.
#pragma once

#include "platform/runtime/date.h"
#include "platform/runtime/value.h"

#include <QString>
#include <cstddef>
#include <string>

class HostArgs {
public:
    HostArgs(const platform::runtime::Value* values, std::size_t count) : m_values(values), m_count(count) {}

    const platform::runtime::Value& operator[](std::size_t i) const;
    bool isText(std::size_t i) const { return (*this)[i].type() == platform::runtime::ValueType::Text; }
    bool isNumber(std::size_t i) const { return (*this)[i].type() == platform::runtime::ValueType::Number; }
    bool isWhole(std::size_t i) const;
    // A number without decimals, as the old runtime typed an integer.
    bool isInteger(std::size_t i) const { return isWhole(i) && (*this)[i].strDecimals() == 0; }

    double number(std::size_t i, double fallback = 0) const { return isNumber(i) ? (*this)[i].asNumber() : fallback; }
    long whole(std::size_t i, long fallback = 0) const { return isNumber(i) ? static_cast<long>(number(i)) : fallback; }
    // A logical value; anything else is `fallback`.
    bool logic(std::size_t i, bool fallback = false) const;
    // The text's own bytes; empty for anything else.
    std::string raw(std::size_t i) const { return isText(i) ? (*this)[i].asText() : std::string(); }
    // Runtime texts are bytes in code page 850; the library works in UTF-8.
    std::string text(std::size_t i) const;
    QString qtext(std::size_t i) const { return QString::fromStdString(text(i)); }
    // A date; missing or not a date: today.
    platform::runtime::Date date(std::size_t i) const;

    // The host's object at `i` when it is of the library's class `T`, else nullptr.
    template <class T>
    T* object(std::size_t i) const
    {
        const platform::runtime::Value& v = (*this)[i];
        return v.type() == platform::runtime::ValueType::Object ? dynamic_cast<T*>(v.asObject().get()) : nullptr;
    }

private:
    const platform::runtime::Value* m_values;
    std::size_t m_count;
};
