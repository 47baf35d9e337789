#include "db/settings/appendnumbered.h"

namespace db {
namespace {

qint64 highestNumber(DBGRUNDSERVER& table, const QString& field)
{
    const int saved = table.SaveDBStatus();
    table.SuspendNotification();
    qint64 highest = 0;
    // Record order: a tag over the field would order the numbers as text, not as numbers.
    (void)table.server().setOrder(0);
    table.GoTop();
    while (!table.EoF()) {
        bool ok = false;
        const qint64 value = table.FIELDGET(field).toText().trimmed().toLongLong(&ok);
        if (ok && value > highest)
            highest = value;
        table.Skip();
    }
    table.RestoreDBStatus(saved);
    table.ResetNotification();
    return highest;
}

} // namespace

QString appendNumbered(DBGRUNDSERVER& table, const QString& field, int width)
{
    if (!table.FLOCK())
        return {};
    const QString number = QStringLiteral("%1").arg(highestNumber(table, field) + 1, width, 10, QLatin1Char('0'));
    if (number.size() > width || !table.append()
        || table.FIELDPUT(field, number).isNil()) {
        table.UNlock();
        return {};
    }
    return number;
}

} // namespace db
