/*
 * Opens the letter template table under its structure's file name, resolved by db::dataFile.
 */
#include "db/settings/dbb_vorlag.h"

#include "db/base/datafolder.h"

dbB_VORLAG::dbB_VORLAG(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbB_Vorlag_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
