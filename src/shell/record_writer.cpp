#include "shell/record_writer.h"

using platform::dataserver::Notification;

bool RecordWriter::write(const std::vector<platform::gui::FieldChange>& changes)
{
    return update([&changes] { return changes; });
}

bool RecordWriter::update(const std::function<std::vector<platform::gui::FieldChange>()>& compute)
{
    if (m_table.EoF() || !m_table.RLOCK())
        return false;
    const std::vector<platform::gui::FieldChange> changes = compute();
    m_table.SuspendNotification();
    bool written = true;
    for (const platform::gui::FieldChange& change : changes) {
        if (m_table.FIELDPUT(change.field, change.value).isNil()) {
            written = false;
            break;
        }
    }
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

bool RecordWriter::remove()
{
    if (m_table.EoF() || !m_table.RLOCK())
        return false;
    if (!m_table.DELETE())
        return false;
    m_table.Skip(-1);
    return true;
}
