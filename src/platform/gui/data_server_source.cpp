/*
 * Serves a grid with windows of rows read through a data server's cursor.
 * DataServerSource::window() notes the cursor, suspends notifications, lets a WindowReader move
 * and read, then restores both. The reader places the cursor, reads forward, fills up backward if
 * the page is short and looks for the top; its moves report into one status that holds the first
 * error.
 */
#include "platform/gui/data_server_source.h"

#include "platform/dataserver/relative_position.h"
#include "platform/gui/message_service.h"

namespace platform::gui {
namespace {

using dataserver::DataServer;

// Reads one window from the server's cursor; the first failing step ends the reading.
class WindowReader {
public:
    WindowReader(DataServer& server, const GridWindowRequest& request) : m_server(server), m_request(request) {}

    GridWindow read()
    {
        if (place() && m_server.eof())
            backFromBottom();
        if (!m_status || m_server.eof())
            return std::move(m_window);
        readForward();
        fillBackward();
        findTop();
        return std::move(m_window);
    }
    const Status& status() const { return m_status; }

private:
    // Keeps the first error: a later success doesn't clear it, and the result stays false. The
    // move passed in has already run by then, so it is the caller's && or loop condition that
    // stops further moves.
    bool step(Status status)
    {
        if (m_status && !status)
            m_status = status;
        return bool(m_status);
    }

    // Onto the window's first row, or eof when the order has nothing from there on.
    bool place()
    {
        using From = GridWindowRequest::From;
        switch (m_request.from) {
        case From::Top:
            return step(m_server.goTop());
        case From::Bottom:
            // With 20 rows shown the skip is -19, which makes the last record the twentieth row;
            // max() turns a request for 0 rows into a skip of 0.
            return step(m_server.goBottom()) && (m_server.eof() || step(m_server.skip(1 - std::max(1, m_request.shown))));
        case From::Record:
            if (!step(m_server.goTo(m_request.id)))
                return false;
            if (m_request.offset != 0)
                return step(m_server.skip(m_request.offset));
            // Back one and on one: the record itself when it is shown, else (deleted by another
            // station, say) the next one that is.
            if (!step(m_server.skip(-1)) || m_server.bof())
                return bool(m_status);
            // At eof no row follows the missing record, so the last one of the order is taken.
            return step(m_server.skip(1)) && (!m_server.eof() || step(m_server.goBottom()));
        case From::Position:
            return step(dataserver::goToPosition(m_server, m_request.position))
                   && (m_request.offset == 0 || step(m_server.skip(m_request.offset)));
        }
        return false;
    }

    // Used when placing ran past the end, by a large offset for instance: the last page is shown
    // then. An empty order stays at eof, and read() returns no rows.
    void backFromBottom()
    {
        if (step(m_server.goBottom()) && !m_server.eof())
            step(m_server.skip(1 - std::max(1, m_request.shown)));
    }

    void readRow(bool atFront)
    {
        GridRow row{m_server.recNo(), {}};
        row.values.reserve(static_cast<std::size_t>(m_request.fields.size()));
        for (const QString& field : m_request.fields) {
            auto value = m_server.fieldGet(field);
            // A field that can't be read gives an empty value, so that the values stay in step
            // with the requested fields.
            row.values.push_back(value ? *value : dataserver::FieldValue());
        }
        if (atFront)
            m_window.rows.insert(m_window.rows.begin(), std::move(row));
        else
            m_window.rows.push_back(std::move(row));
    }

    void readForward()
    {
        // 20 rows shown and a margin of 5 ask for 25. As the cursor skips on after each row, an
        // order that ends with the 25th is already at eof, and atBottom is set without a further
        // read.
        const std::size_t wanted = static_cast<std::size_t>(std::max(1, m_request.shown) + std::max(0, m_request.margin));
        while (m_status && !m_server.eof() && m_window.rows.size() < wanted) {
            readRow(false);
            step(m_server.skip(1));
        }
        m_window.atBottom = m_status && m_server.eof();
    }

    // Near the end of the order the window reaches back, so that it still shows a full page.
    void fillBackward()
    {
        const std::size_t shown = static_cast<std::size_t>(std::max(1, m_request.shown));
        if (!m_status || m_window.rows.size() >= shown || m_window.rows.empty())
            return;
        // With 3 of 20 rows read, this goes back to the first of them and puts up to 17 more in
        // front. A skip that meets bof brings no new row, so the loop ends before readRow().
        step(m_server.goTo(m_window.rows.front().id));
        while (m_status && m_window.rows.size() < shown && step(m_server.skip(-1)) && !m_server.bof())
            readRow(true);
    }

    void findTop()
    {
        if (!m_status || m_window.rows.empty())
            return;
        if (!step(m_server.goTo(m_window.rows.front().id)) || !step(m_server.skip(-1)))
            return;
        m_window.atTop = m_server.bof();
        if (m_window.atTop)
            return;
        // The skip that tested for the top has left the first row, whose position is the one
        // wanted.
        if (!step(m_server.goTo(m_window.rows.front().id)))
            return;
        auto position = dataserver::relativePosition(m_server);
        if (step(position ? success() : Status(position.error())))
            m_window.position = *position;
    }

    DataServer& m_server;
    const GridWindowRequest& m_request;
    GridWindow m_window;
    Status m_status = success();
};

} // namespace

DataServerSource::DataServerSource(DataServer& server)
    : m_server(server)
{
    m_server.attach(this);
}

DataServerSource::~DataServerSource()
{
    m_server.detach(this);
}

GridWindow DataServerSource::window(const GridWindowRequest& request)
{
    if (!m_server.isOpen())
        return {};
    const std::uint32_t current = m_server.recNo();
    // Eof is noted apart from the record number, as it is restored by another way: to the bottom
    // and one further.
    const bool atEnd = m_server.eof();
    m_server.suspendNotification();
    WindowReader reader(m_server, request);
    GridWindow result = reader.read();
    if (atEnd)
        static_cast<void>(m_server.goBottom().ok() && m_server.skip().ok());
    else
        static_cast<void>(m_server.goTo(current));
    // Resumed only when the cursor is back, so that views hear nothing of the reader's moves; an
    // error box also comes after this, with the cursor in its place.
    m_server.resetNotification();
    // A list cut short must not pass for the whole table.
    if (!reader.status())
        navigationFailed(reader.status().error());
    return result;
}

void DataServerSource::navigationFailed(const Error& error)
{
    MessageService::current().showBox(
        {QStringLiteral("ACHTUNG!"),
         QStringLiteral("Die Liste ist unvollständig: nicht alle Datensätze konnten gelesen werden.\r\n") +
             QString::fromStdString(describe(error)),
         MessageButtons::Ok, MessageIcon::Warning});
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
    // The lock is released whether or not the write succeeded. The cursor stays on the record
    // `id`.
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

void DataServerSource::serverNotified(DataServer&, dataserver::Notification what)
{
    changed(what != dataserver::Notification::RecordMoved);
}

} // namespace platform::gui
