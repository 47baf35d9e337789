/*
 * Turns the cursor's place into a fraction, and a fraction back into a cursor move. Both
 * directions branch alike: under an active order the index supplies the answer, otherwise record
 * numbers are interpolated over the record count. goToPosition() steps the table itself rather
 * than the server, then announces the move once at the end.
 */
#include "platform/dataserver/relative_position.h"

#include "platform/dataserver/dataserver.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/cdx_order.h"
#include "platform/dbf/cdx_position.h"
#include "platform/dbf/table.h"

#include <algorithm>

namespace platform::dataserver {
namespace {

Error tableNotOpen()
{
    return makeError(ErrorCode::InvalidArgument, "the table is not open");
}

// The active order of the table's compound index, or nullptr in record order.
dbf::CdxOrder* activeOrder(dbf::Table& table)
{
    return dynamic_cast<dbf::CdxOrder*>(table.order());
}

dbf::CdxIndex& compoundIndex(dbf::Table& table)
{
    // Needs a table that has an index; both callers ask for it only under an active order.
    return static_cast<dbf::CdxIndex&>(*table.index());
}

} // namespace

Result<double> relativePosition(DataServer& server)
{
    dbf::Table* table = server.table();
    if (!table)
        return tableNotOpen();
    if (table->eof())
        return 1.0;
    if (dbf::CdxOrder* order = activeOrder(*table))
        return dbf::cdxRelativePosition(*order, compoundIndex(*table), table->recno(), table->record());
    auto count = table->recordCount();
    if (!count)
        return count.error();
    // With 101 records, record 26 gives 25 / 100 = 0.25; a single record gives 0 instead of
    // dividing by zero.
    return *count > 1 ? static_cast<double>(table->recno() - 1) / static_cast<double>(*count - 1) : 0.0;
}

Status goToPosition(DataServer& server, double fraction)
{
    dbf::Table* table = server.table();
    if (!table)
        return tableNotOpen();
    fraction = std::clamp(fraction, 0.0, 1.0);
    std::uint32_t recno = 0;
    if (dbf::CdxOrder* order = activeOrder(*table)) {
        auto found = dbf::cdxRecordAt(*order, compoundIndex(*table), fraction);
        if (!found)
            return found.error();
        recno = *found;
    } else {
        auto count = table->recordCount();
        if (!count)
            return count.error();
        // The inverse, rounded to the nearest record: 0.25 of 101 records gives 1 + 25 = 26.
        if (*count > 0)
            recno = 1 + static_cast<std::uint32_t>(fraction * static_cast<double>(*count - 1) + 0.5);
    }
    // Record numbers start at 1, so 0 means there is no target, as in an empty table.
    if (recno == 0)
        return server.goTop();
    // Onto the record, or the nearest one shown: back one and on one lands on it when it is
    // shown itself.
    Status status = table->goTo(recno);
    if (status)
        status = table->skip(-1);
    if (status && !table->bof())
        status = table->skip(1);
    // Nothing is shown from the target onwards, so the last shown record is taken.
    if (status && table->eof())
        status = table->goBottom();
    if (status)
        server.notify(Notification::RecordMoved);
    return status;
}

} // namespace platform::dataserver
