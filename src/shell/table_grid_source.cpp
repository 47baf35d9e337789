/*
 * Adds locked cell writes and error logging to the reading of rows, using the same table object
 * for both.
 */
#include "shell/table_grid_source.h"

#include "db/base/error_app.h"
#include "shell/record_writer.h"

#include <QDateTime>

TableGridSource::TableGridSource(DBGRUNDSERVER& table)
    : DataServerSource(table.server())
    , m_table(table)
{
}

bool TableGridSource::setValue(std::uint32_t id, const QString& field, const platform::dataserver::FieldValue& value)
{
    // The writer works on the table's current record, so the table must stand on the edited row
    // first; if it cannot go there, nothing is written.
    if (id != m_table.RECNO() && !m_table.GoTo(id))
        return false;
    return RecordWriter(m_table).write(field, value);
}

void TableGridSource::navigationFailed(const platform::Error& error)
{
    DataServerSource::navigationFailed(error);
    db::ERROR_APP(db::errorLogEntry(QDateTime::currentDateTime(), db::RoutineScope::chain()) + QStringLiteral(", ")
                  + QString::fromStdString(platform::describe(error)));
}
