// Writes the current record of a table object under its record lock. Every step takes the table's
// retries and its question (DBGRUNDSERVER): lock, write the values, commit, re-read, release. The
// table's views hear of the change once, after the release.
#pragma once

#include "db/base/dbgrundserver.h"
#include "platform/gui/bound_fields.h"

#include <functional>
#include <vector>

class RecordWriter {
public:
    explicit RecordWriter(DBGRUNDSERVER& table) : m_table(table) {}

    // False when there is no current record, the lock was refused or another station deleted the
    // record meanwhile (nothing is written; the user is told of the deletion), or a value could not
    // be written (what was written before it is committed).
    bool write(const std::vector<platform::gui::FieldChange>& changes);
    bool write(const QString& field, const platform::dataserver::FieldValue& value);
    // Writes the value `compute` makes of the field's value as read under the lock (a quantity that
    // other stations change too: read, changed and written while the lock is held).
    using Compute = std::function<platform::dataserver::FieldValue(const platform::dataserver::FieldValue& stored)>;
    bool update(const QString& field, const Compute& compute);
    // The same for values that depend on the record as stored: `changes` runs once the lock is
    // held and the record was read again, so a sum read there counts what other stations wrote.
    bool update(const std::function<std::vector<platform::gui::FieldChange>()>& changes);

    // Appends a record with these values, committed and unlocked; it is then the current record.
    // False when the append was refused (nothing is written) or a value could not be written.
    bool append(const std::vector<platform::gui::FieldChange>& values);

    // Marks the current record deleted under its lock and moves one record back. False, with
    // nothing changed, when the lock was refused.
    bool remove();

private:
    // `lock` false: the record is locked already (just appended).
    bool writeUnderLock(const std::function<std::vector<platform::gui::FieldChange>()>& changesUnderLock,
                        bool lock = true);

    DBGRUNDSERVER& m_table;
};
