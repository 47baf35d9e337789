/*
 * Opens the letter places by resolving the schema's file name in the data folder and passing the
 * path to the base class.
 */
#include "db/settings/dbb_wo.h"

#include "db/base/datafolder.h"

dbB_WO::dbB_WO(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbB_WO_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
