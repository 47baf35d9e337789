// The record operations that the position dialogs call on their table object: store or clear the
// name of the position's picture, and write pending edits of the current record now. Each locks
// the current record only for its own write; none moves the record pointer.
#pragma once

#include "db/base/dbgrundserver.h"

#include <QString>

namespace db {

class PositionPicture {
public:
    // The name stored for a picture file: the last part of its path, whole, as the picture was
    // copied into the pictures folder ("C:\Fotos\Zelt.neu.jpg" -> "Zelt.neu.jpg").
    static QString storedName(const QString& file);

    // Writes storedName(file) into `field` under the record lock; the unlock writes the record. False
    // when the name is empty or the lock is refused (nothing changed), or when the field
    // refuses the name or the record could not be written.
    static bool store(DBGRUNDSERVER& table, const char* field, const QString& file);
    // Empties `field` under the record lock; false when the lock is refused or the record could not
    // be written. No picture file is touched.
    static bool clear(DBGRUNDSERVER& table, const char* field);
    // Rewrites field 1 with its own value under the record lock, commits and re-reads the record,
    // so the edits the record holds are in the file. Writes nothing when the lock is refused.
    static void saveRecord(DBGRUNDSERVER& table);
};

} // namespace db
