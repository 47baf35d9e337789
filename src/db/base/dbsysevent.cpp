/*
 * Opens the event table of the data folder, taking the file name from the static schema.
 */
#include "db/base/dbsysevent.h"

#include "db/base/datafolder.h"

dbSysEvent::dbSysEvent(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbSysEvent_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
