/*
 * Opens the database list from the data folder, with the schema's file name and the caller's place
 * passed on.
 */
#include "db/base/dbtelv_datenbanken.h"

#include "db/base/datafolder.h"

dbTELV_Datenbanken::dbTELV_Datenbanken(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver,
                                       Where at)
    : dbTELV_Datenbanken_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
