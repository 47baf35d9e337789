// Numbers drawn for new records: one above the highest number of the live records, under the
// table's file lock, so that two stations never draw the same number.
#pragma once

#include "db/base/dbgrundserver.h"

#include <QString>
#include <optional>

namespace db {

// Takes the file lock, appends a record and writes into `field` the highest value of `field` among
// the live records (a blank or non-numeric value counts as 0) plus 1, as `width` digits with leading
// zeros. Returns that number, the new record current and the file lock still held: the caller fills
// the record, then commits and unlocks. Empty when the lock, the append or the write failed; the
// lock is released then.
// `order` names a tag whose key is the field itself: when the last key of that order is a number of
// `width` digits, it is the highest (such numbers sort as numbers) and no other record is read;
// otherwise, and without `order`, every record is read. A caller that has kept the file lock since
// it drew a number gives that number as `highest`: nothing is read then.
QString appendNumbered(DBGRUNDSERVER& table, const QString& field, int width, const QString& order = {},
                       std::optional<qint64> highest = {});

} // namespace db
