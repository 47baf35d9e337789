/*
 * Reads or writes one field of record 1, after checking that the table is open and not empty.
 */
#include "libs/sysdbf_accessors.h"

#include "db/base/dbsysdbf.h"

using platform::dataserver::FieldValue;

namespace telvlib {

FieldValue GetSysDbf(dbSYSdbf& table, const QString& field)
{
    if (!table.Used() || table.RECCOUNT() == 0 || !table.GoTo(1))
        return {};
    return table.FIELDGET(field);
}

bool PutSysDbf(dbSYSdbf& table, const QString& field, const FieldValue& value)
{
    // RLOCK is tested last, so a failed check leaves no lock behind.
    if (!table.Used() || table.RECCOUNT() == 0 || !table.GoTo(1) || !table.RLOCK())
        return false;
    // A NIL from FIELDPUT skips Commit, but the unlock below still runs.
    const bool written = !table.FIELDPUT(field, value).isNil() && table.Commit();
    table.Skip(0);
    table.UNlock();
    return written;
}

} // namespace telvlib
