/*
 * Reads a value from the global store and checks its type first, so that a value of another type
 * gives the empty default and is not converted.
 */
#include "admin/global_text.h"

#include "util/global_store.h"

QString globalText(std::string_view key)
{
    const platform::runtime::Value value = GETGLOBAL(key);
    return value.type() == platform::runtime::ValueType::Text ? QString::fromStdString(value.asText()) : QString();
}

double globalNumber(std::string_view key)
{
    const platform::runtime::Value value = GETGLOBAL(key);
    return value.type() == platform::runtime::ValueType::Number ? value.asNumber() : 0.0;
}
