/*
 * Ties the generic position table to the order positions file named in the schema.
 */
#include "db/documents/dbauft_art.h"

#include "db/base/datafolder.h"

dbAuft_Art::dbAuft_Art(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : PositionTable(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
