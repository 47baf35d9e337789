/*
 * Opens the table's compound index, heals it and attaches it only as the last step, so a failure
 * on the way returns before the table has an index. A writable table heals through the very index
 * it keeps, while a read-only one uses a second, short-lived writable index.
 */
#include "platform/dbf/structural_index.h"

#include "platform/dbf/cdx_index.h"
#include "platform/dbf/index_journal.h"
#include "platform/dbf/table.h"

namespace platform::dbf {

namespace {

CdxFileOptions optionsFor(const Table& table, bool readOnly)
{
    return CdxFileOptions{readOnly, !table.exclusive(), table.options().indexLockTimeoutMs};
}

Status heal(CdxIndex& index, Table& table)
{
    if (index.file().repairNeeded())
        if (Status s = index.repair(); !s)
            return s;
    // Repair comes first because the replay changes keys through this same index, giving each
    // orphaned entry's record its `before` state again.
    return IndexJournal::replayOrphans(table.env(), table.path(), [&](const IndexJournal::Entry& entry) {
        return index.rekey(entry.recno, entry.before);
    });
}

} // namespace

Status StructuralIndex::attach(Table& table)
{
    const std::string& path = table.structuralIndexPath();
    if (path.empty())
        return success();
    auto index = CdxIndex::open(table.env(), path, table.records(), optionsFor(table, table.readOnly()));
    if (!index)
        return index.error();
    if (!table.readOnly()) {
        if (Status s = heal(**index, table); !s)
            return s;
    } else if ((*index)->file().repairNeeded() || IndexJournal::anyFor(table.path())) {
        // When it cannot heal, the index says so at its next lock.
        if (auto healer = CdxIndex::open(table.env(), path, table.records(), optionsFor(table, false)))
            (void)heal(**healer, table);
        // Opened afresh after the healer is gone, even if healing failed, so what gets attached
        // has read the file's present state.
        index = CdxIndex::open(table.env(), path, table.records(), optionsFor(table, true));
        if (!index)
            return index.error();
    }
    table.attachIndex(std::move(index.value()));
    return success();
}

} // namespace platform::dbf
