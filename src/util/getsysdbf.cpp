#include "util/getsysdbf.h"

#include "db/base/dbsysdbf.h"

using platform::dataserver::FieldValue;

FieldValue GETSYSDBF(const QString& field)
{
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
    dbSYSdbf settings;
    if (!settings.Used())
        return false;
    bool written = false;
    if (settings.GoTop() && !settings.EoF() && settings.RLOCK()) {
        written = !settings.FIELDPUT(field, value).isNil() && settings.Commit();
        settings.Skip(0);
        settings.UNlock();
    }
    settings.Close();
    return written;
}
