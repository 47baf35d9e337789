/*
 * Opens the VAT rate table under its structure's file name, resolved by db::dataFile.
 */
#include "db/master/dbmwst.h"

#include "db/base/datafolder.h"

dbMWST::dbMWST(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbMWST_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
