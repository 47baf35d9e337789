/*
 * Hands the base class the schema's file name, resolved in the data folder first.
 */
#include "db/base/dbf_browser.h"

#include "db/base/datafolder.h"

dbF_Browser::dbF_Browser(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbF_Browser_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
