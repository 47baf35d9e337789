/*
 * Opens the user table from the data folder, under the schema's file name.
 */
#include "db/base/dbuser.h"

#include "db/base/datafolder.h"

dbUSER::dbUSER(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbUser_vo(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
