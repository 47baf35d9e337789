/*
 * Opens the settings table under the data folder; the file name stays in the schema alone.
 */
#include "db/base/dbsysdbf.h"

#include "db/base/datafolder.h"

dbSYSdbf::dbSYSdbf(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbSysDBF_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
