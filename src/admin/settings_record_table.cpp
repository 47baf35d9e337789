/*
 * Opens the settings table by handing its data-folder path to the base class.
 */
#include "admin/settings_record_table.h"

#include "db/base/datafolder.h"

SettingsRecordTable::SettingsRecordTable()
    : DBGRUNDSERVER(db::dataFile(QStringLiteral("SYSdbf.DBF")), true, false, QString())
{
}
