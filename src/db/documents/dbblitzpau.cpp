/*
 * Opens the quick-position table under its schema's file name in the data folder.
 */
#include "db/documents/dbblitzpau.h"

#include "db/base/datafolder.h"

dbBlitzPau::dbBlitzPau(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbBlitzPau_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
