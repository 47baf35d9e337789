/*
 * Walks the table from top to end, stopping early when Skip fails so that a cursor that cannot
 * move does not loop forever.
 */
#include "util/table_pick_list.h"

#include "db/base/dbgrundserver.h"

PickList tablePickList(DBGRUNDSERVER& table, const QString& field, const PickText& text)
{
    PickList list;
    if (!table.Used())
        return list;
    table.GoTop();
    while (!table.EoF()) {
        const platform::dataserver::FieldValue value = table.FIELDGET(field);
        list.emplace_back(text ? text(value) : value.toText());
        if (!table.Skip())
            break;
    }
    table.Close();
    return list;
}
