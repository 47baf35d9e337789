/*
 * Carries out the jobs that touch a whole table: creating it with its tags, packing, zapping, bulk
 * appending, re-indexing and copying. Pack, zap and bulk append share one rewrite, which settles
 * the list of old record numbers to keep, builds the index from it, writes the new table from it,
 * and then swaps the files and moves the open table onto them. Because index and table are made
 * from the same list in the same order, a key's record number fits the record written. Re-indexing
 * replaces just the index file, and copying goes record by record through the ordinary append.
 */
#include "platform/dbf/table_maintenance.h"

#include "platform/dbf/cdx_checker.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_swap.h"
#include "platform/dbf/large_buffer.h"
#include "platform/dbf/table_block_writer.h"

#include <algorithm>
#include <numeric>

namespace platform::dbf {

namespace {

// Called before the pending record is committed or a file touched, so a refusal changes nothing.
Status requireExclusiveWrite(const Table& table, const char* operation)
{
    if (table.readOnly())
        return makeError(ErrorCode::ReadOnly, std::string(operation) + " needs a writable table", table.path());
    if (!table.exclusive())
        return makeError(ErrorCode::Locked, std::string(operation) + " needs the table opened exclusively",
                         table.path());
    return success();
}

// The records of a table being rewritten: old records by number, then new ones.
class RewrittenRecords : public TableRecords {
public:
    // Keeps references only: the table and both lists must outlive this object and stay unchanged
    // while an index is built from it.
    RewrittenRecords(Table& table, const std::vector<std::uint32_t>& kept,
                     const std::vector<TableMaintenance::NewRecord>& extra)
        : m_table(table), m_kept(kept), m_extra(extra)
    {
    }
    const DbfHeader& layout() const override { return m_table.header(); }
    // Counts the records of the new table, not the old: three kept and one extra give 4.
    Result<std::uint32_t> recordCount() override { return static_cast<std::uint32_t>(m_kept.size() + m_extra.size()); }
    Result<RecordBuffer> readRecord(std::uint32_t recno) override
    {
        // Numbers here are those of the new table. With m_kept {2, 5, 6} and one extra, record 2
        // is old record 5, and record 4 is m_extra[4 - 1 - 3], the first extra.
        if (recno <= m_kept.size())
            return m_table.readRecord(m_kept[recno - 1]);
        return m_extra.at(recno - 1 - m_kept.size()).record;
    }
    // Runs of kept records that lie together are read in one piece.
    Status readRecords(std::uint32_t first, std::uint32_t count, char* bytes) override
    {
        const std::size_t length = layout().recordLength();
        for (std::uint32_t recno = first; recno < first + count;) {
            std::uint32_t run = 1;
            if (recno <= m_kept.size()) {
                // With m_kept {2, 5, 6}, a call for records 1 to 3 reads old record 2 alone and
                // then 5 and 6 together. The first test keeps the run within the caller's buffer,
                // the second within the kept records.
                while (recno + run < first + count && recno + run <= m_kept.size() &&
                       m_kept[recno + run - 1] == m_kept[recno - 1] + run)
                    ++run;
                if (Status ok = m_table.records().readRecords(m_kept[recno - 1], run, bytes); !ok)
                    return ok;
            } else if (Status ok = TableRecords::readRecords(recno, 1, bytes); !ok) {
                return ok;
            }
            bytes += std::size_t(run) * length;
            recno += run;
        }
        return success();
    }
    std::string recordContext(std::uint32_t recno) const override
    {
        // Messages give a kept record its old number, the one it can be found under in the table
        // as it stands.
        if (recno <= m_kept.size())
            return m_table.recordContext(m_kept[recno - 1]);
        return m_table.path() + " new record " + std::to_string(recno - m_kept.size());
    }

private:
    Table& m_table;
    const std::vector<std::uint32_t>& m_kept;
    const std::vector<TableMaintenance::NewRecord>& m_extra;
};

// The tags a rebuild of the table's index makes: those its directory names. Refused when the
// directory lost a tag whose header is still in the file: the rebuild would drop it for good.
Result<std::vector<TagDefinition>> tagsToRebuild(TableIndex& index)
{
    // The check needs the CDX type; another kind of index is taken at its definitions.
    if (auto* cdx = dynamic_cast<CdxIndex*>(&index))
        if (Status s = CdxChecker::lostTags(*cdx); !s)
            return s.error();
    return index.definitions();
}

// The memo texts of `record` in `table`.
Result<std::map<std::size_t, std::string>> memosOf(Table& table, const RecordBuffer& record, std::uint32_t recno)
{
    std::map<std::size_t, std::string> memos;
    const auto& fields = table.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].type != 'M')
            continue;
        auto memo = table.readMemo(record, i);
        // The memo's own context does not say which record it belongs to, so the record's place is
        // put in front.
        if (!memo)
            return makeError(memo.error().code, memo.error().message,
                             table.recordContext(recno) + " " + memo.error().context);
        // Empty memos are left out, so a field missing from the map means no text.
        if (!memo->empty())
            memos[i] = std::move(*memo);
    }
    return memos;
}

// Records are read and written in blocks of about this size.
constexpr std::size_t kReadBlockBytes = std::size_t(4) << 20;

// A record length of 100 gives 4194304 / 100 = 41943 records. The lower bound of 1 matters for
// records longer than a block: with 0 the reading loop would never advance.
std::uint32_t recordsPerBlock(const Table& table)
{
    return static_cast<std::uint32_t>(std::max<std::size_t>(1, kReadBlockBytes / table.header().recordLength()));
}

// `progress` told of one phase of a longer piece of work: what the phase has done counts after
// `before`, of `whole` (read when told, as it may be known better later).
WorkProgress phaseOf(const WorkProgress& progress, std::uint64_t before, const std::uint64_t& whole)
{
    // An empty function stays empty, so the callers' test for a progress function still works on a
    // phase.
    if (!progress)
        return {};
    // Holds `progress` and `whole` by reference, so both must outlive the returned function. The
    // phase's own total is ignored in favour of the shared one.
    return [&progress, before, &whole](std::uint64_t done, std::uint64_t) { progress(before + done, whole); };
}

} // namespace

// Appends one record through the table's normal path: a blank record first, then the copied
// contents, then a commit.
Status TableMaintenance::appendCopy(Table& out, const RecordBuffer& record, const std::map<std::size_t, std::string>& memos)
{
    if (Status ok = out.append(); !ok)
        return ok;
    out.m_record.bytes() = record.bytes();
    const auto& fields = out.fields();
    // The copied bytes carry block numbers of the source's memo file, which mean nothing in `out`.
    // They are cleared, and the texts are handed over as pending memos for commit().
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].type == 'M')
            if (Status ok = out.m_record.setMemoBlock(i, 0); !ok)
                return ok;
    out.m_pendingMemos = memos;
    // The bytes were set directly in the buffer, so the change has to be flagged by hand.
    out.m_dirty = true;
    return out.commit();
}

Status TableMaintenance::create(const std::string& path, const std::vector<FieldDef>& fields,
                                const CreateOptions& options, const std::vector<TagDefinition>& tags)
{
    auto names = Table::beginCreate(path, fields, options);
    if (!names)
        return names.error();
    Env& env = Env::chosen(options.env);
    Status built = success();
    if (!tags.empty()) {
        // Builds the index from the new, still empty table. The handle ends with this block,
        // before install() works on the files.
        auto table = Table::openWithoutIndex(names->newTable, OpenOptions{.exclusive = true, .env = &env});
        built = table ? CdxIndex::build(env, names->newIndex, (*table)->records(), tags) : Status(table.error());
    }
    if (built)
        built = FileSwap::install(env, *names);
    // Reached by a failed build as well as a failed install. The result of the clean-up is dropped
    // so that the first error is the one returned.
    if (!built)
        (void)FileSwap::discard(env, *names);
    return built;
}

Status TableMaintenance::pack(Table& table)
{
    return packWithProgress(table, {});
}

Status TableMaintenance::packWithProgress(Table& table, const WorkProgress& progress)
{
    return rewrite(table, "pack", true, {}, progress);
}

Status TableMaintenance::zap(Table& table)
{
    return rewrite(table, "zap", false, {});
}

Status TableMaintenance::appendAll(Table& table, const std::vector<NewRecord>& records)
{
    return rewrite(table, "append", true, records);
}

Result<std::vector<std::uint32_t>> TableMaintenance::liveRecords(Table& table, const WorkProgress& progress)
{
    const std::uint32_t count = table.m_count;
    std::vector<std::uint32_t> kept;
    kept.reserve(count);
    const std::size_t length = table.header().recordLength();
    const std::uint32_t perBlock = recordsPerBlock(table);
    // No larger than the table needs, but room for one record even when the table is empty.
    LargeVector<char> block(std::size_t(std::min(perBlock, std::max(count, 1u))) * length);
    for (std::uint32_t first = 1; first <= count;) {
        const std::uint32_t n = std::min(perBlock, count - first + 1);
        if (Status ok = table.records().readRecords(first, n, block.data()); !ok)
            return ok.error();
        // The first byte of a record is its deletion mark, so nothing else needs decoding.
        for (std::uint32_t i = 0; i < n; ++i)
            if (block[std::size_t(i) * length] != RecordBuffer::kDeleted)
                kept.push_back(first + i);
        first += n;
        // `first` has already moved on, so first - 1 is the number of records looked at.
        if (progress)
            progress(first - 1, count);
    }
    return kept;
}

Status TableMaintenance::copyRecords(Table& table, Table& out, const std::vector<std::uint32_t>& kept,
                                     const std::vector<NewRecord>& extra, const char* operation,
                                     const WorkProgress& progress)
{
    TableBlockWriter writer(out);
    // Records and memos that cannot be read name their places; the new files are named as the table.
    const auto writing = [&](Status status) {
        return status ? status : Status(makeError(status.error().code, status.error().message,
                                                  table.path() + " (" + operation + ")"));
    };
    const std::size_t length = table.header().recordLength();
    const std::uint32_t perBlock = recordsPerBlock(table);
    // Without memo fields the block's bytes go straight to the writer, and no record is looked at
    // singly.
    const bool memos = table.header().hasMemo();
    const std::map<std::size_t, std::string> none;
    RecordBuffer record(table.header());
    LargeVector<char> block(std::size_t(std::min<std::size_t>(perBlock, std::max<std::size_t>(kept.size(), 1))) * length);
    for (std::size_t k = 0; k < kept.size();) {
        // A run of records that lie together, read in one piece.
        std::uint32_t run = 1;
        // With kept {1, 2, 3, 7, 8} this gives a run of 3 and then one of 2. The limit of one
        // block keeps the run within the buffer.
        while (k + run < kept.size() && run < perBlock && kept[k + run] == kept[k] + run)
            ++run;
        if (Status ok = table.records().readRecords(kept[k], run, block.data()); !ok)
            return ok;
        for (std::uint32_t i = 0; i < run; ++i) {
            const std::string_view bytes(block.data() + std::size_t(i) * length, length);
            if (!memos) {
                if (Status ok = writing(writer.add(bytes, none)); !ok)
                    return ok;
                continue;
            }
            record.bytes().assign(bytes);
            // kept[k] + i is the old record number, valid because a run has no gaps; it serves the
            // error message.
            auto texts = memosOf(table, record, kept[k] + i);
            if (!texts)
                return texts.error();
            if (Status ok = writing(writer.add(bytes, *texts)); !ok)
                return ok;
        }
        k += run;
        if (progress)
            progress(k, kept.size() + extra.size());
    }
    for (const NewRecord& added : extra)
        if (Status ok = writing(writer.add(added.record.bytes(), added.memos)); !ok)
            return ok;
    // Must come after the last add(). It can fail too, so its result decides whether the copy
    // succeeded.
    return writing(writer.finish());
}

// Packing keeps the live records, appending all of them and `extra`, zapping none.
Status TableMaintenance::rewrite(Table& table, const char* operation, bool keepRecords,
                                 const std::vector<NewRecord>& extra, const WorkProgress& progress)
{
    const bool packing = keepRecords && extra.empty();
    if (Status ok = requireExclusiveWrite(table, operation); !ok)
        return ok;
    // The work below reads records from disk, so a change still in the buffer has to be there
    // first.
    if (Status ok = table.commit(); !ok)
        return ok;
    // Zapping reads none of the old records, so their count is not checked here.
    if (keepRecords)
        if (Status ok = table.checkCount(); !ok)
            return ok;
    Env& env = table.env();
    const SwapNames names = FileSwap::namesFor(table.path());
    // Clears what an earlier attempt may have left under the same names.
    if (Status ok = FileSwap::discard(env, names); !ok)
        return ok;
    // The work is told as records looked at, indexed and written; the whole is known once the
    // records kept are.
    const std::uint64_t looked = packing ? table.m_count : 0;
    // An upper estimate until the kept records are known. Packing 10 records of which 4 are
    // deleted starts at 10 + 2 * 10 = 30 and becomes 10 + 2 * 6 = 22; indexing then counts on from
    // 10 and writing from 16.
    std::uint64_t whole = looked + 2 * (std::uint64_t(keepRecords ? table.m_count : 0) + extra.size());
    Result<std::vector<std::uint32_t>> kept = std::vector<std::uint32_t>(keepRecords ? table.m_count : 0);
    if (packing)
        kept = liveRecords(table, phaseOf(progress, 0, whole));
    else
        std::iota(kept->begin(), kept->end(), 1u);
    if (!kept)
        return kept.error();
    const std::uint64_t written = kept->size() + extra.size();
    whole = looked + 2 * written;
    // Work on the new files is reported as work on the table: their names mean nothing to a user.
    const auto failed = [&](const Error& error) {
        (void)FileSwap::discard(env, names);
        return makeError(error.code, error.message, table.path() + " (" + operation + ")");
    };
    // The index first: a value it cannot read stops the work before anything else is written.
    RewrittenRecords records(table, *kept, extra);
    if (table.m_index) {
        auto tags = tagsToRebuild(*table.m_index);
        Status built = tags ? CdxIndex::build(env, names.newIndex, records, *tags, phaseOf(progress, looked, whole))
                            : Status(tags.error());
        if (!built) {
            (void)FileSwap::discard(env, names);
            // Returned as it is, not through failed(), whose context would replace the place the
            // build reports.
            return built;
        }
    }
    // Same layout as the old table but no records; copyRecords() brings them in.
    DbfHeader header = table.header();
    header.setRecordCount(0);
    if (Status ok = Table::writeEmptyFiles(env, names, header); !ok)
        return failed(ok.error());
    // The new index already holds the keys of all the records, so they are written without index
    // upkeep.
    auto out = Table::openWithoutIndex(names.newTable, OpenOptions{.exclusive = true, .env = &env});
    if (!out)
        return failed(out.error());
    // These errors already name the record or the table, so only the clean-up is left to do.
    if (Status ok = copyRecords(table, **out, *kept, extra, operation, phaseOf(progress, looked + written, whole)); !ok) {
        (void)FileSwap::discard(env, names);
        return ok;
    }
    // The new files go to disk before the swap gives them the table's names.
    if (Status ok = (*out)->syncFiles(); !ok)
        return failed(ok.error());
    // The new table's descriptor keeps its exclusive locks through the swap.
    File locked = std::move((*out)->m_file);
    // Ends the rest of the new table object; the descriptor moved out above stays open.
    out->reset();
    if (Status ok = FileSwap::swapIn(env, names); !ok) {
        // The ready file marks the commit point. Without it the old files still count and the new
        // ones are dropped. With it the swap has to be finished, and when recover() manages that,
        // the work goes on below as after a normal swap.
        if (!fileExists(names.ready)) {
            (void)FileSwap::discard(env, names);
            return makeError(ok.error().code, ok.error().message, table.path() + " (" + operation + ")");
        }
        if (Status again = FileSwap::recover(env, table.path()); !again) {
            (void)table.close();
            return makeError(again.error().code, again.error().message, table.path() + " (" + operation + ")");
        }
    }
    if (Status ok = table.reopenFiles(std::move(locked)); !ok) {
        (void)table.close();
        return ok;
    }
    if (table.m_index)
        if (Status ok = table.m_index->reopen(); !ok) {
            // As at an open: without its index the table writes nothing.
            table.setIndexError(ok.error());
            table.attachIndex(nullptr);
            table.m_options.readOnly = true;
            return ok;
        }
    // The old position belongs to the numbering before the rewrite, so it is given up before
    // moving to the first record.
    table.setEof();
    return table.goTop();
}

Status TableMaintenance::reindex(Table& table)
{
    return reindexWithProgress(table, {});
}

Status TableMaintenance::reindexWithProgress(Table& table, const WorkProgress& progress)
{
    if (Status ok = requireExclusiveWrite(table, "re-index"); !ok)
        return ok;
    // The build reads the records from disk, so a pending change is written first.
    if (Status ok = table.commit(); !ok)
        return ok;
    if (!table.m_index)
        return makeError(ErrorCode::NotFound, "table has no index", table.path());
    auto tags = tagsToRebuild(*table.m_index);
    if (!tags)
        return tags.error();
    if (Status ok = CdxIndex::replace(table.env(), table.m_index->path(), table.records(), *tags, progress); !ok)
        return ok;
    // Until this call the index object still works on the file that was replaced.
    return table.m_index->reopen();
}

// Walks with the table's own cursor, which is how its order and its hiding of deleted records
// reach the copy. The copy gets the structure and code page but no index.
Status TableMaintenance::copyTo(Table& table, const std::string& path)
{
    if (Status ok = table.commit(); !ok)
        return ok;
    Env& env = table.env();
    if (Status ok = Table::create(path, table.header().structure(), CreateOptions{table.header().codePage(), false, &env});
        !ok)
        return ok;
    auto out = Table::openWithoutIndex(path, OpenOptions{.exclusive = true, .env = &env});
    if (!out)
        return out.error();
    Status moved = table.goTop();
    for (; moved && !table.eof(); moved = table.skip(1)) {
        auto memos = memosOf(table, table.record(), table.recno());
        if (!memos)
            return memos.error();
        if (Status ok = appendCopy(**out, table.record(), *memos); !ok)
            return ok;
    }
    // The loop ends at end of file or on a failed move; this tells the two apart, so a partial
    // copy is not reported as done.
    if (!moved)
        return moved;
    if (Status ok = (*out)->syncFiles(); !ok)
        return ok;
    return (*out)->close();
}

} // namespace platform::dbf
