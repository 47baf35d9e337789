// The value of one field as it crosses the data server's API: NIL, logic, number, text or date.
// Text is a QString; the table's code page is converted where the value enters or leaves a table.
#pragma once

#include "platform/runtime/date.h"

#include <QString>
#include <variant>

namespace platform::dataserver {

class FieldValue {
public:
    enum class Kind { Nil, Logic, Number, Text, Date };

    FieldValue() = default;  // NIL: what a failed read or write returns
    FieldValue(bool value) : m_value(value) {}
    FieldValue(double value) : m_value(value) {}
    FieldValue(int value) : m_value(double(value)) {}
    FieldValue(const QString& text) : m_value(text) {}
    FieldValue(const char* text) : m_value(QString::fromUtf8(text)) {}
    FieldValue(runtime::Date date) : m_value(date) {}

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNil() const { return kind() == Kind::Nil; }

    // The value when it is of that kind, else the kind's blank (false, 0, "", empty date).
    bool toLogic() const;
    double toNumber() const;
    QString toText() const;
    runtime::Date toDate() const;

    friend bool operator==(const FieldValue&, const FieldValue&) = default;

private:
    std::variant<std::monostate, bool, double, QString, runtime::Date> m_value;
};

} // namespace platform::dataserver
