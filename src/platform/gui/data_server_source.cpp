#include "platform/gui/data_server_source.h"

#include "platform/gui/message_service.h"

namespace platform::gui {

DataServerSource::DataServerSource(dataserver::DataServer& server)
    : m_server(server)
{
    m_server.attach(this);
}

DataServerSource::~DataServerSource()
{
    m_server.detach(this);
}

std::vector<GridRow> DataServerSource::rows(const QStringList& fields)
{
    std::vector<GridRow> result;
    if (!m_server.isOpen())
        return result;
    const std::uint32_t current = m_server.recNo();
    const bool atEnd = m_server.eof();
    m_server.suspendNotification();
    Status moved = m_server.goTop();
    for (; moved.ok() && !m_server.eof(); moved = m_server.skip()) {
        GridRow row{m_server.recNo(), {}};
        for (const QString& field : fields) {
            auto value = m_server.fieldGet(field);
            row.values.push_back(value ? *value : dataserver::FieldValue());
        }
        result.push_back(std::move(row));
    }
    if (atEnd)
        static_cast<void>(m_server.goBottom().ok() && m_server.skip().ok());
    else
        static_cast<void>(m_server.goTo(current));
    m_server.resetNotification();
    // A list cut short must not pass for the whole table.
    if (!moved)
        MessageService::current().showBox(
            {QStringLiteral("ACHTUNG!"),
             QStringLiteral("Die Liste ist unvollständig: nicht alle Datensätze konnten gelesen werden.\r\n") +
                 QString::fromStdString(describe(moved.error())),
             MessageButtons::Ok, MessageIcon::Warning});
    return result;
}

dataserver::FieldSpec DataServerSource::fieldSpec(const QString& field) const
{
    return m_server.fieldSpec(field);
}

bool DataServerSource::setValue(std::uint32_t id, const QString& field, const dataserver::FieldValue& value)
{
    if (!m_server.goTo(id).ok() || !m_server.rlock().ok())
        return false;
    const bool written = m_server.fieldPut(field, value).ok() && m_server.commit().ok();
    static_cast<void>(m_server.unlock());
    return written;
}

std::uint32_t DataServerSource::currentId() const
{
    return m_server.eof() ? 0 : m_server.recNo();
}

void DataServerSource::moveTo(std::uint32_t id)
{
    if (id != currentId())
        static_cast<void>(m_server.goTo(id));
}

void DataServerSource::goTop()
{
    static_cast<void>(m_server.goTop());
}

void DataServerSource::serverNotified(dataserver::DataServer&, dataserver::Notification what)
{
    changed(what != dataserver::Notification::RecordMoved);
}

} // namespace platform::gui
