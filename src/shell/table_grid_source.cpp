#include "shell/table_grid_source.h"

#include "shell/record_writer.h"

TableGridSource::TableGridSource(DBGRUNDSERVER& table)
    : DataServerSource(table.server())
    , m_table(table)
{
}

bool TableGridSource::setValue(std::uint32_t id, const QString& field, const platform::dataserver::FieldValue& value)
{
    if (id != m_table.RECNO() && !m_table.GoTo(id))
        return false;
    return RecordWriter(m_table).write(field, value);
}
