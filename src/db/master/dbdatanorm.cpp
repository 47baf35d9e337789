/*
 * Opens the supplier article table read-only and attaches its index when opening brought none.
 */
#include "db/master/dbdatanorm.h"

#include "db/base/datafolder.h"
#include "db/base/error_app.h"

dbDatanorm::dbDatanorm(std::optional<bool> share, std::optional<bool>, const QString& driver, Where at)
    : dbDatanorm_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, true, driver, at)
{
    // An active order means an index is already attached.
    if (!Used() || !OrderName().isEmpty())
        return;
    const QString base = QString::fromStdString(schema().indexBaseName);
    const platform::Status index = server().setIndex(base);
    // A missing index file is accepted silently; only other errors are logged.
    if (!index && index.error().code != platform::ErrorCode::NotFound) {
        db::ERROR_APP(db::dataFolder() + base + QStringLiteral(".CDX: ")
                      + QString::fromStdString(index.error().message));
    }
}
