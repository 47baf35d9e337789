/*
 * Opens the unit table under the file name its own schema gives, inside the data folder.
 */
#include "db/master/dbeinheit.h"

#include "db/base/datafolder.h"

dbEinheit::dbEinheit(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbEinheit_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
