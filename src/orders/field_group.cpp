/*
 * Collects computed values as whole numbers of a field's smallest unit and writes them to a record
 * together. A caller fills the group with set(); write() then compares, locks, lets the callback
 * adjust values, checks widths and stores.
 */
#include "orders/field_group.h"

#include <algorithm>

namespace orders {

void FieldGroup::set(const QString& field, int decimals, Units value)
{
    for (Target& target : m_targets) {
        if (target.field == field) {
            target.decimals = decimals;
            target.value = value;
            return;
        }
    }
    m_targets.push_back(Target{field, decimals, value});
}

Units FieldGroup::value(const QString& field) const
{
    for (const Target& target : m_targets) {
        if (target.field == field)
            return target.value;
    }
    // A field that was not set gives 0, just like a computed zero.
    return 0;
}

bool FieldGroup::differs(DBGRUNDSERVER& table) const
{
    return std::any_of(m_targets.begin(), m_targets.end(), [&table](const Target& target) {
        // The stored number is rounded to the same units first: at two decimals 12.5 becomes 1250,
        // which keeps binary fractions out of the comparison.
        return FixedPoint::toUnits(table.FIELDGET(target.field).toNumber(), target.decimals) != target.value;
    });
}

bool FieldGroup::fits(DBGRUNDSERVER& table) const
{
    return std::all_of(m_targets.begin(), m_targets.end(), [&table](const Target& target) {
        return FixedPoint::fits(target.value, table.FIELDLEN(target.field), target.decimals);
    });
}

FieldGroup::Outcome FieldGroup::write(DBGRUNDSERVER& table, const std::function<void(FieldGroup&)>& underLock)
{
    if (!differs(table))
        return Outcome::Unchanged;
    if (!table.RLOCK())
        return Outcome::Refused;
    if (underLock)
        underLock(*this);
    // Checked after the callback, which may have changed values, and before the first field is
    // written.
    if (!fits(table)) {
        table.UNlock();
        return Outcome::TooLarge;
    }
    bool written = true;
    for (const Target& target : m_targets) {
        if (table.FIELDPUT(target.field, FixedPoint::fromUnits(target.value, target.decimals)).isNil()) {
            written = false;
            break;
        }
    }
    written = table.Commit() && written;
    table.UNlock();
    return written ? Outcome::Written : Outcome::Refused;
}

} // namespace orders
