/*
 * Splits a scope key into digit and value and matches stored fields against it after upper-casing
 * and padding both sides, so that case and trailing blanks make no difference.
 */
#include "db/settings/sysdruckscope.h"

namespace db {

std::optional<SysDruckScope> SysDruckScope::parse(const QString& key)
{
    // At most 16 characters pass: two for the prefix and 14 for the value, which leaves the last
    // place of the field free for the "_" marker.
    if (key.size() < 3 || key.size() > 2 + kValueWidth - 1 || key[1] != QLatin1Char('_'))
        return std::nullopt;
    const int digit = key[0].digitValue();
    if (digit < 1 || digit > 3)
        return std::nullopt;
    return SysDruckScope(digit, key.mid(2));
}

QString SysDruckScope::field() const
{
    return QStringLiteral("D_INDEX_%1").arg(m_digit);
}

QString SysDruckScope::tag() const
{
    return QStringLiteral("D_0%1").arg(m_digit);
}

QString SysDruckScope::seekKey() const
{
    return m_value.toUpper().leftJustified(kValueWidth, QLatin1Char(' '));
}

bool SysDruckScope::lists(const QString& stored) const
{
    return stored.toUpper().leftJustified(kValueWidth, QLatin1Char(' ')) == seekKey();
}

bool SysDruckScope::isPassive(const QString& stored)
{
    return stored.trimmed().endsWith(QLatin1Char('_'));
}

std::optional<SysDruckScope::Status> SysDruckScope::switched(const QString& stored) const
{
    if (m_digit == 2)
        return std::nullopt;
    QString value = stored.trimmed();
    QString modi;
    if (value.endsWith(QLatin1Char('_'))) {
        value.chop(1);
        modi = QStringLiteral("AKTIV");
    } else {
        value += QLatin1Char('_');
        modi = QStringLiteral("PASSIV");
    }
    // A stored value of 15 characters would grow to 16 with the marker; the switch is refused,
    // since padding does not shorten it.
    if (value.size() > kValueWidth)
        return std::nullopt;
    return Status{value.leftJustified(kValueWidth, QLatin1Char(' ')), modi};
}

} // namespace db
