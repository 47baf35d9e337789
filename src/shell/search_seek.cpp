/*
 * Wraps a seek so that a miss puts the table back where it was without the views noticing.
 */
#include "shell/search_seek.h"

bool searchSeek(DBGRUNDSERVER& table, const std::function<bool()>& seek)
{
    table.SuspendNotification();
    const bool atEnd = table.EoF();
    const std::uint32_t kept = table.RECNO();
    const bool found = seek();
    if (!found) {
        // At the end there is no record to go back to by number; one step past the last record
        // restores that state.
        if (atEnd)
            table.GoBottom() && table.Skip(1);
        else
            table.GoTo(kept);
    }
    table.ResetNotification();
    if (found)
        table.server().notify(platform::dataserver::Notification::RecordMoved);
    return found;
}

bool seekUpperCased(DBGRUNDSERVER& table, const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    if (end == 0)
        return false;
    return table.SEEK(table.EvaluateString(QStringLiteral("Upper(text)"), text.left(end)), true);
}
