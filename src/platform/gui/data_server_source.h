// A table file behind a data server as the source of a grid. A window is read by skipping from its
// place in the active order with the notification of views suspended, and the cursor is put back
// where it was: a grid reads the rows it shows, never the table. A step that fails ends the window
// with the rows read so far and says so in a box (navigationFailed).
#pragma once

#include "platform/dataserver/dataserver.h"
#include "platform/dataserver/serverobserver.h"
#include "platform/gui/grid_source.h"

namespace platform::gui {

class DataServerSource : public GridSource, private dataserver::ServerObserver {
public:
    explicit DataServerSource(dataserver::DataServer& server);
    ~DataServerSource() override;
    DataServerSource(const DataServerSource&) = delete;
    DataServerSource& operator=(const DataServerSource&) = delete;

    dataserver::DataServer& server() { return m_server; }

    GridWindow window(const GridWindowRequest& request) override;
    dataserver::FieldSpec fieldSpec(const QString& field) const override;
    bool setValue(std::uint32_t id, const QString& field, const dataserver::FieldValue& value) override;
    std::uint32_t currentId() const override;
    void moveTo(std::uint32_t id) override;
    void goTop() override;

protected:
    // Shows the error of a step that cut a window short in a box; a table object adds its log line.
    virtual void navigationFailed(const Error& error);

private:
    void serverNotified(dataserver::DataServer& server, dataserver::Notification what) override;

    dataserver::DataServer& m_server;
};

} // namespace platform::gui
