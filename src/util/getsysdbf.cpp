/*
 * Reads or writes one field in the first record of the settings table. Both functions check that
 * the table opened and holds a record, and close it again before they return.
 */
#include "util/getsysdbf.h"

#include "db/base/dbsysdbf.h"
#include "db/base/routinescope.h"

using platform::dataserver::FieldValue;

FieldValue GETSYSDBF(const QString& field)
{
    const db::RoutineScope routine("GETSYSDBF");
    dbSYSdbf settings;
    if (!settings.Used())
        return {};
    FieldValue value;
    if (settings.GoTop() && !settings.EoF())
        value = settings.FIELDGET(field);
    settings.Close();
    return value;
}

bool PUTSYSDBF(const QString& field, const FieldValue& value)
{
    const db::RoutineScope routine("PUTSYSDBF");
    dbSYSdbf settings;
    if (!settings.Used())
        return false;
    bool written = false;
    if (settings.GoTop() && !settings.EoF() && settings.RLOCK()) {
        // Commit runs just after a successful put; a failure of either still reaches the unlock
        // and the close.
        written = !settings.FIELDPUT(field, value).isNil() && settings.Commit();
        settings.Skip(0);
        settings.UNlock();
    }
    settings.Close();
    return written;
}
