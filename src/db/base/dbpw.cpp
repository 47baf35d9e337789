/*
 * Opens the password table in the data folder; the static schema supplies its file name.
 */
#include "db/base/dbpw.h"

#include "db/base/datafolder.h"

dbPW::dbPW(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbPW_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
