// A table file behind a data server as the source of a grid. Reading the rows walks the table once
// with the notification of views suspended and leaves the cursor where it was; a walk that stops on
// an error shows the rows read so far and says so in a box.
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

    std::vector<GridRow> rows(const QStringList& fields) override;
    dataserver::FieldSpec fieldSpec(const QString& field) const override;
    bool setValue(std::uint32_t id, const QString& field, const dataserver::FieldValue& value) override;
    std::uint32_t currentId() const override;
    void moveTo(std::uint32_t id) override;
    void goTop() override;

private:
    void serverNotified(dataserver::DataServer& server, dataserver::Notification what) override;

    dataserver::DataServer& m_server;
};

} // namespace platform::gui
