/*
 * Stores or clears a picture name in one field of the current record, each time under a record
 * lock, and can save a record without changing its values.
 */
#include "db/documents/positionpicture.h"

#include "util/file_names.h"

namespace db {

QString PositionPicture::storedName(const QString& file)
{
    return QString::fromStdString(PictureName(file.trimmed().toStdString()));
}

bool PositionPicture::store(DBGRUNDSERVER& table, const char* field, const QString& file)
{
    // Tested before locking, so an empty name leaves the record alone; clear() is the way to empty
    // the field.
    if (storedName(file).isEmpty())
        return false;
    if (!table.RLOCK())
        return false;
    const bool written = !table.FIELDPUT(field, storedName(file)).isNil();
    const bool unlocked = table.UNlock();  // writes the record it holds
    // The unlock runs even after a refused write, so no lock is left behind.
    return written && unlocked;
}

bool PositionPicture::clear(DBGRUNDSERVER& table, const char* field)
{
    if (!table.RLOCK())
        return false;
    const bool written = !table.FIELDPUT(field, QString()).isNil();
    const bool unlocked = table.UNlock();
    return written && unlocked;
}

void PositionPicture::saveRecord(DBGRUNDSERVER& table)
{
    const platform::dataserver::FieldValue first = table.FIELDGET(1);
    if (!table.RLOCK())
        return;
    // Field 1 gets its own value back, which makes a write without new content.
    table.FIELDPUT(1, first);
    table.Commit();
    table.Skip(0);
    table.UNlock();
}

} // namespace db
