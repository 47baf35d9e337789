/*
 * Opens the dunning levels by resolving the schema's file name in the data folder for the base
 * class.
 */
#include "db/settings/dbm_frist.h"

#include "db/base/datafolder.h"

dbM_Frist::dbM_Frist(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbM_Frist_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
