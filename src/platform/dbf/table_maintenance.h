// Work on a whole table: creating one with its index, packing, zapping, appending many records at
// once, re-indexing and copying. What replaces files builds the new ones beside the table, the
// index first, and swaps them in as one step (file_swap.h); the table stays open exclusively, on
// the new files' descriptor from before the swap, so no other program gets in meanwhile.
// After a failed swap the table object is on its old files, or closed when the swap stopped after
// its commit point (the next open finishes it); a swap whose renames went through is done, and the
// object works on the new files.
#pragma once

#include "platform/dbf/table.h"
#include "platform/dbf/table_index.h"

#include <map>
#include <string>
#include <vector>

namespace platform::dbf {

class TableMaintenance {
public:
    // A record to append: its bytes (memo pointers ignored) and the texts of its memo fields.
    struct NewRecord {
        RecordBuffer record;
        std::map<std::size_t, std::string> memos;
    };

    // Table::create, with its structural index holding these tags.
    static Status create(const std::string& path, const std::vector<FieldDef>& fields, const CreateOptions& options,
                         const std::vector<TagDefinition>& tags);
    // Keeps only the live records (memos copied along) and builds the index anew with the tags its
    // directory names, in one pass. A value the index cannot read stops it before anything
    // changed, with a message naming record, field and tag. Needs an exclusive, writable open;
    // refuses a table whose count and size disagree, and one whose index directory lost a tag
    // (CdxChecker::lostTags).
    static Status pack(Table& table);
    // pack() telling `progress` of the records looked at, indexed and written (each record up to
    // three times).
    static Status packWithProgress(Table& table, const WorkProgress& progress);
    // Removes all records. Needs an exclusive, writable open.
    static Status zap(Table& table);
    // Appends every record or none. Needs an exclusive, writable open.
    static Status appendAll(Table& table, const std::vector<NewRecord>& records);
    // Builds the index anew with the tags its directory names, in one pass over the records; a
    // failure leaves the old index. Refuses an index whose directory lost a tag. Needs an
    // exclusive, writable open.
    static Status reindex(Table& table);
    static Status reindexWithProgress(Table& table, const WorkProgress& progress);
    // Creates `path` with this structure and copies the visible records (deletedHidden and the
    // order are honoured) with their memos. The cursor ends at eof.
    static Status copyTo(Table& table, const std::string& path);

private:
    static Status rewrite(Table& table, const char* operation, bool keepRecords, const std::vector<NewRecord>& extra,
                          const WorkProgress& progress = {});
    // The numbers of the records not marked deleted.
    static Result<std::vector<std::uint32_t>> liveRecords(Table& table, const WorkProgress& progress);
    // Writes the kept records with their memos and then `extra` into the new table `out`.
    static Status copyRecords(Table& table, Table& out, const std::vector<std::uint32_t>& kept,
                              const std::vector<NewRecord>& extra, const char* operation, const WorkProgress& progress);
    static Status appendCopy(Table& out, const RecordBuffer& record, const std::map<std::size_t, std::string>& memos);
};

} // namespace platform::dbf
