/*
 * Opens the station-slot table, joining the data folder with the schema's file name.
 */
#include "db/base/dbsys.h"

#include "db/base/datafolder.h"

dbSYS::dbSYS(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbSys_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
