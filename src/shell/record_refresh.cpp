/*
 * Moves or rereads with notification suspended, then tells the views once the table stands where
 * it should.
 */
#include "shell/record_refresh.h"

#include "platform/dbf/table.h"

using platform::dataserver::Notification;

void RecordRefresh::reread(DBGRUNDSERVER& table)
{
    // A table holding a lock is in the middle of a command's write: it is left alone.
    const platform::dbf::Table* file = table.server().table();
    if (!file || file->holdsFileLock() || file->holdsRecordLock(table.RECNO()))
        return;
    table.SuspendNotification();
    // A skip of zero records stays in place and serves to read the record again.
    table.Skip(0);
    table.ResetNotification();
    table.server().notify(Notification::FieldChanged);
}

bool RecordRefresh::deletedElsewhere(DBGRUNDSERVER& table)
{
    if (!table.Used() || table.EoF())
        return false;
    table.SuspendNotification();
    table.Skip(0);
    table.ResetNotification();
    return table.server().deleted();
}

void RecordRefresh::leaveDeleted(DBGRUNDSERVER& table)
{
    table.SuspendNotification();
    // Past the last record there is nothing to show, so the table returns to the bottom before the
    // views hear of it.
    table.Skip(1);
    if (table.EoF())
        table.GoBottom();
    table.ResetNotification();
    table.server().notify(Notification::RecordMoved);
    table.server().notify(Notification::FieldChanged);
}
