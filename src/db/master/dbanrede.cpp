/*
 * Opens the salutation table under the file name its own schema gives, inside the data folder.
 */
#include "db/master/dbanrede.h"

#include "db/base/datafolder.h"

dbAnrede::dbAnrede(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbAnrede_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
