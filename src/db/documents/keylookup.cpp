/*
 * Turns document numbers into search keys and reads one field by such a key, putting the table's
 * order back afterwards.
 */
#include "db/documents/keylookup.h"

namespace db {

QString numberKey(const QString& number)
{
    // "ab12 " becomes "AB12"; leading blanks stay, unlike in lookupByNumber.
    QString key = number.toUpper();
    while (key.endsWith(QLatin1Char(' ')))
        key.chop(1);
    return key;
}

platform::dataserver::FieldValue lookupByNumber(DBGRUNDSERVER& table, const QString& tag, const QString& number,
                                                const char* field)
{
    const QString key = number.trimmed().toUpper();
    if (key.isEmpty())
        return {};
    const QString previous = table.OrderName();
    if (previous != tag)
        table.SETORDER(tag);
    platform::dataserver::FieldValue result;
    // The field is read while the found record is current, before the order changes back.
    if (table.SEEK(key))
        result = table.FIELDGET(field);
    table.SETORDER(previous);
    return result;
}

} // namespace db
