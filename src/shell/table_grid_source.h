// The grid source of a table object: the rows as DataServerSource reads them, and a cell the user
// edits written under the record's lock with the table's retries (RecordWriter). A failed read of
// the rows is also written to the error log.
#pragma once

#include "db/base/dbgrundserver.h"
#include "platform/gui/data_server_source.h"

class TableGridSource : public platform::gui::DataServerSource {
public:
    explicit TableGridSource(DBGRUNDSERVER& table);

    bool setValue(std::uint32_t id, const QString& field, const platform::dataserver::FieldValue& value) override;

protected:
    void navigationFailed(const platform::Error& error) override;

private:
    DBGRUNDSERVER& m_table;
};
