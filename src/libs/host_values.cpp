/*
 * Translates values between the host and the library in both directions, choosing by the stored
 * type; texts change encoding on the way, through hostText towards the host and qtextOf from it.
 */
#include "libs/host_values.h"

#include "platform/runtime/codepage.h"

using platform::dataserver::FieldValue;
using platform::runtime::CodePage;
using platform::runtime::Value;
using platform::runtime::ValueType;

Value hostText(const std::string& utf8)
{
    auto bytes = platform::runtime::fromUtf8(utf8, CodePage::Cp850);
    return bytes ? Value::text(std::move(*bytes)) : Value();
}

Value hostText(const QString& text)
{
    return hostText(text.toStdString());
}

QString qtextOf(const Value& value)
{
    return value.type() == ValueType::Text
               ? QString::fromStdString(platform::runtime::toUtf8(value.asText(), CodePage::Cp850))
               : QString();
}

FieldValue fieldValueOf(const Value& value)
{
    switch (value.type()) {
    case ValueType::Logic:
        return value.asLogic();
    case ValueType::Number:
        return value.asNumber();
    case ValueType::Text:
        return qtextOf(value);
    case ValueType::Date:
        return value.asDate();
    // NIL, arrays and objects all end as an empty field value, so the caller cannot tell them
    // apart afterwards.
    default:
        return {};
    }
}

Value valueOf(const FieldValue& value)
{
    // With no default label, a compiler can warn when a new Kind lacks its case; Nil leaves the
    // switch for the empty Value below.
    switch (value.kind()) {
    case FieldValue::Kind::Logic:
        return Value::logic(value.toLogic());
    case FieldValue::Kind::Number:
        return Value::number(value.toNumber());
    case FieldValue::Kind::Text:
        return hostText(value.toText());
    case FieldValue::Kind::Date:
        return Value::date(value.toDate());
    case FieldValue::Kind::Nil:
        break;
    }
    return {};
}
