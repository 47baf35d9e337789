// Lookups of document tables by a document number through a named tag. The table's current order
// is the same before and after; the record pointer stays where the seek left it.
#pragma once

#include "db/base/dbgrundserver.h"

#include <QString>

namespace db {

// A document number as its tag compares it: upper-cased, without trailing blanks.
QString numberKey(const QString& number);

// The field of the first record whose key under `tag` is `number`, trimmed and in capitals (exact
// seek). NIL when the number is blank (then nothing moves) or no record has it (then the table
// stands at its end).
platform::dataserver::FieldValue lookupByNumber(DBGRUNDSERVER& table, const QString& tag, const QString& number,
                                                const char* field);

// Whether a new object of `Table` finds `key` as given under `tag`; false for a blank key, which
// opens nothing.
template <class Table>
bool hasRecordWithKey(const QString& tag, const QString& key)
{
    if (key.trimmed().isEmpty())
        return false;
    Table table;
    const bool found = table.SETORDER(tag) && table.SEEK(key);
    table.Close();
    return found;
}

} // namespace db
