/*
 * Opens the letter type table and appends types numbered by db::appendNumbered.
 */
#include "db/settings/dbb_type.h"

#include "db/base/datafolder.h"
#include "db/settings/appendnumbered.h"

dbB_TYPE::dbB_TYPE(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbB_Type_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

QString dbB_TYPE::AppendNewType()
{
    // No order is passed because T01 sorts by T_WO, so the records are read for the highest
    // number.
    return db::appendNumbered(*this, QStringLiteral("T_NR"), 9);
}
