/*
 * Checks a table in stages and returns the first error: the record count, then the records and
 * their memos, then the structural index. The order matters: run() reads records only once the
 * count agrees with the file size, and turns to the index only after the records and memos could
 * be read.
 */
#include "platform/dbf/table_check.h"

#include "platform/dbf/cdx_checker.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"

namespace platform::dbf {

Status TableCheck::checkMemos(Table& table)
{
    auto count = table.recordCount();
    if (!count)
        return count.error();
    const auto& fields = table.fields();
    for (std::uint32_t recno = 1; recno <= *count; ++recno) {
        auto record = table.readRecord(recno);
        if (!record)
            return record.error();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].type != 'M')
                continue;
            // A field whose block number is 0 reads as an empty memo, so a record without a memo
            // passes.
            if (auto memo = table.readMemo(*record, i); !memo)
                return makeError(memo.error().code, memo.error().message,
                                 memo.error().context + " (" + table.recordContext(recno) + ", field " + fields[i].name + ")");
        }
    }
    return success();
}

Status TableCheck::run(const std::string& path, Env* env)
{
    if (!Table::exists(path)) {
        if (const auto found = FileFinder::find(path))
            return makeError(ErrorCode::Corruption, "the table file is empty: its creation did not finish", *found);
        return makeError(ErrorCode::NotFound, "table not found", path);
    }
    auto opened = Table::open(path, OpenOptions{.readOnly = true, .env = env});
    if (!opened)
        return opened.error();
    Table& table = **opened;
    if (Status ok = table.checkCount(); !ok)
        return ok;
    if (Status ok = checkMemos(table); !ok)
        return ok;
    // The path is empty both for a table without an index and for one whose index file is gone;
    // the header flag tells them apart.
    if (table.structuralIndexPath().empty()) {
        if (table.header().hasStructuralIndex())
            return makeError(ErrorCode::NotFound, "the structural index file is missing",
                             FileFinder::indexFileOf(table.path()));
        return success();
    }
    // Must come before the dereference below: a table whose index could not be used has none, so
    // index() is null.
    if (table.indexError())
        return *table.indexError();
    return CdxChecker::check(dynamic_cast<CdxIndex&>(*table.index()));
}

} // namespace platform::dbf
