/*
 * Opens the update-command table in the data folder; share, mode and driver pass through
 * unchanged.
 */
#include "db/base/dbtelv_update.h"

#include "db/base/datafolder.h"

dbTELV_UPDATE::dbTELV_UPDATE(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbTELV_Update_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
