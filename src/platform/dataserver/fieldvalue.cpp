/*
 * Each reader asks the variant through std::get_if, which gives null instead of throwing when
 * another kind is held, so nothing is converted: toNumber() on the text "12" gives 0, not 12.
 */
#include "platform/dataserver/fieldvalue.h"

namespace platform::dataserver {

bool FieldValue::toLogic() const
{
    const bool* value = std::get_if<bool>(&m_value);
    return value && *value;
}

double FieldValue::toNumber() const
{
    const double* value = std::get_if<double>(&m_value);
    return value ? *value : 0.0;
}

QString FieldValue::toText() const
{
    const QString* value = std::get_if<QString>(&m_value);
    return value ? *value : QString();
}

runtime::Date FieldValue::toDate() const
{
    const runtime::Date* value = std::get_if<runtime::Date>(&m_value);
    return value ? *value : runtime::Date();
}

} // namespace platform::dataserver
