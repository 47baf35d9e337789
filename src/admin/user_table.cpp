/*
 * Opens the user table by handing its data-folder path to the base class.
 */
#include "admin/user_table.h"

#include "db/base/datafolder.h"

UserTable::UserTable()
    : DBGRUNDSERVER(db::dataFile(QStringLiteral("USER.dbf")), true, false, QString())
{
}
