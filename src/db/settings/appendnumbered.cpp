/*
 * Draws the next number for a new record and appends that record under the table's file lock. The
 * highest number comes from the caller, from the last key of a suitable order, or from a pass over
 * the records in record order.
 */
#include "db/settings/appendnumbered.h"

#include <algorithm>
#include <optional>

namespace db {
namespace {

// The last number of the order when it has all `width` digits.
std::optional<qint64> lastInOrder(DBGRUNDSERVER& table, const QString& field, int width, const QString& order)
{
    if (order.isEmpty() || !table.SETORDER(order) || !table.GoBottom())
        return std::nullopt;
    // No record at the bottom means an empty table, so the first number drawn is 1.
    if (table.EoF())
        return 0;
    const QString last = table.FIELDGET(field).toText();
    const bool digits = last.size() == width
                        && std::all_of(last.begin(), last.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digits ? std::optional<qint64>(last.toLongLong()) : std::nullopt;
}

qint64 highestNumber(DBGRUNDSERVER& table, const QString& field, int width, const QString& order)
{
    // The search moves the pointer and may change the order. Both are put back before
    // notifications resume, so its movements are not announced.
    const int saved = table.SaveDBStatus();
    table.SuspendNotification();
    std::optional<qint64> highest = lastInOrder(table, field, width, order);
    if (!highest) {
        // Record order: a tag over a field of other numbers orders them as text, not as numbers.
        highest = 0;
        (void)table.server().setOrder(0);
        table.GoTop();
        while (!table.EoF()) {
            bool ok = false;
            const qint64 value = table.FIELDGET(field).toText().trimmed().toLongLong(&ok);
            if (ok && value > *highest)
                highest = value;
            table.Skip();
        }
    }
    table.RestoreDBStatus(saved);
    table.ResetNotification();
    return *highest;
}

} // namespace

QString appendNumbered(DBGRUNDSERVER& table, const QString& field, int width, const QString& order,
                       std::optional<qint64> highest)
{
    // The lock comes before the search; otherwise another station could draw the same number in
    // between.
    if (!table.FLOCK())
        return {};
    if (!highest)
        highest = highestNumber(table, field, width, order);
    // The width is a minimum: with width 5, 41 gives "00042", but 99999 gives "100000", which is
    // refused below before anything is appended.
    const QString number = QStringLiteral("%1").arg(*highest + 1, width, 10, QLatin1Char('0'));
    if (number.size() > width || !table.append()
        || table.FIELDPUT(field, number).isNil()) {
        table.UNlock();
        return {};
    }
    return number;
}

} // namespace db
