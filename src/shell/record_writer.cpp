/*
 * Both forms of write and update, and append, end in writeUnderLock, which holds the one sequence
 * of lock, write, commit, reread and release. The new values come from a function called inside
 * that sequence, so they can be computed from the record as locked. Deletion takes its own path.
 */
#include "shell/record_writer.h"

#include "platform/gui/message_service.h"

using platform::dataserver::Notification;

bool RecordWriter::write(const std::vector<platform::gui::FieldChange>& changes)
{
    return writeUnderLock([&changes] { return changes; });
}

bool RecordWriter::update(const QString& field, const Compute& compute)
{
    // A field that can't be read yields no changes, and writing none can still succeed; this flag
    // makes update report the failure.
    bool read = true;
    const bool written = writeUnderLock([this, &field, &compute, &read] {
        const platform::dataserver::FieldValue stored = m_table.FIELDGET(field);
        read = !stored.isNil();
        return read ? std::vector<platform::gui::FieldChange>{{field, compute(stored)}}
                    : std::vector<platform::gui::FieldChange>{};
    });
    return read && written;
}

bool RecordWriter::update(const std::function<std::vector<platform::gui::FieldChange>()>& changes)
{
    return writeUnderLock(changes);
}

bool RecordWriter::writeUnderLock(const std::function<std::vector<platform::gui::FieldChange>()>& changesUnderLock,
                                  bool lock)
{
    if (lock && (m_table.EoF() || !m_table.RLOCK()))
        return false;
    // The lock has read the record again: one that another station deleted meanwhile takes no change.
    if (lock && m_table.server().deleted()) {
        m_table.UNlock();
        platform::gui::infoBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Der Datensatz wurde inzwischen an einem anderen "
                                                                         "Arbeitsplatz gelöscht.\r\n"
                                                                         "Die Änderung wurde nicht gespeichert."));
        return false;
    }
    m_table.SuspendNotification();
    bool written = true;
    for (const platform::gui::FieldChange& change : changesUnderLock()) {
        // The first refused value ends the loop: if the second of three fails, the first is still
        // committed and the third is not tried.
        if (m_table.FIELDPUT(change.field, change.value).isNil()) {
            written = false;
            break;
        }
    }
    // Commit stands before the flag so that it runs after a failed value too; the other order
    // would skip it. The same holds for UNlock below, which would otherwise leave the record
    // locked.
    written = m_table.Commit() && written;
    m_table.Skip(0);
    written = m_table.UNlock() && written;
    m_table.ResetNotification();
    m_table.server().notify(Notification::FieldChanged);
    return written;
}

bool RecordWriter::write(const QString& field, const platform::dataserver::FieldValue& value)
{
    return write(std::vector<platform::gui::FieldChange>{{field, value}});
}

bool RecordWriter::append(const std::vector<platform::gui::FieldChange>& values)
{
    if (!m_table.append())
        return false;
    // The appended record is already locked, so the lock and the check for deletion are left out.
    return writeUnderLock([&values] { return values; }, false);
}

bool RecordWriter::remove()
{
    if (m_table.EoF() || !m_table.RLOCK())
        return false;
    if (!m_table.DELETE())
        return false;
    m_table.Skip(-1);
    return true;
}
