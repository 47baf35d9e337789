// The compound index (CDX) of a table: the tag directory, building tags by sorting, and keeping
// every tag up to date when records are appended or changed.
//
// Invariants:
//   1. A whole index file (new table, pack, zap, re-index) is built under a temporary name and
//      renamed into place complete (build, replace); a failure leaves the old file as it was.
//   2. A CDX found damaged (Corruption) stays damaged for this object: every later call returns the
//      first error, nothing is written to the file, and the table goes on in record order until a
//      re-index builds the file anew.
//   3. A file marked for repair (cdx_file.h) is rebuilt in place from the table's records by the
//      first writer that locks it: new trees at the end of the file, every other page but the tag
//      headers and the directory onto the free list. Readers wait for that.
#pragma once

#include "platform/dbf/cdx_file.h"
#include "platform/dbf/cdx_order.h"
#include "platform/dbf/cdx_tag.h"
#include "platform/dbf/table_index.h"
#include "platform/runtime/result.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::dbf {

class CdxTagLoader;

class CdxIndex : public TableIndex {
public:
    // Opens the file and compiles every tag's expressions for the layout of `records`, which the
    // index keeps for repairs. Unsupported for tags with a collation other than machine order or
    // key forms we do not write.
    static Result<std::unique_ptr<CdxIndex>> open(Env& env, const std::string& path, TableRecords& records,
                                                  const CdxFileOptions& options = {});
    // Writes a complete index with these tags for `records` at `path`, which must not exist, in
    // one pass over the records (told to `progress`). A value that cannot
    // be read fails it with a message naming the record, the tag and the field.
    static Status build(Env& env, const std::string& path, TableRecords& records,
                        const std::vector<TagDefinition>& tags, const WorkProgress& progress = {});
    // build() under a temporary name, then renamed over `path` (invariant 1); done once renamed.
    static Status replace(Env& env, const std::string& path, TableRecords& records,
                          const std::vector<TagDefinition>& tags, const WorkProgress& progress = {});

    // A tag left out of a build, and why.
    struct TagFailure {
        std::string tag;
        Error error;
    };
    // replace() with the tags that can be built: a tag whose definition does not fit the records'
    // fields, or for a record of which no key can be made, is left out, and the others are built
    // all the same, in one pass (one more for each tag that fails on a record). The tags left out,
    // in their order; an error only when no file could be put in place.
    static Result<std::vector<TagFailure>> replacePossible(Env& env, const std::string& path, TableRecords& records,
                                                           const std::vector<TagDefinition>& tags,
                                                           const WorkProgress& progress = {});
    // replace() without tags, then open().
    static Result<std::unique_ptr<CdxIndex>> create(Env& env, const std::string& path, TableRecords& records,
                                                    const CdxFileOptions& options = {});
    ~CdxIndex() override;

    const std::string& path() const override { return m_path; }
    CdxFile& file() { return *m_file; }
    TableRecords& records() { return *m_records; }
    // Tags in creation order.
    const std::vector<std::unique_ptr<CdxTag>>& tagList() const { return m_tags; }
    CdxTag* findTag(std::string_view name) const;  // ignoring case; nullptr when absent
    CdxTag* tagAt(std::size_t number) const;       // 1-based; nullptr when out of range
    CdxOrder* orderOf(CdxTag& tag);

    // Builds a tag by reading every record and sorting the keys. Requires: no other program uses
    // the index file meanwhile (a new file, or an exclusive table).
    Status createTag(const TagDefinition& definition);
    // createTag() for several tags from one pass over the records.
    Status createTags(const std::vector<TagDefinition>& definitions, const WorkProgress& progress = {});
    // Memory the keys of a build here (createTags(), repair()) take at most; beyond it they go
    // through temporary files. CdxTagLoader::kMemoryBytes unless set.
    void setBuildMemory(std::size_t bytes) { m_buildMemory = bytes; }
    // Takes the index lock, first repairing a file marked for it when this object may write, and
    // writes the keys held back for an append.
    Status lock();
    // Runs `body`, a walk that only reads and returns a Result<T>, begun by
    // CdxFile::lockForWalk() and run again under lock() when another station's change outdated
    // it. A failure discards the lock's pages and notes damage.
    template <typename T, typename Body>
    Result<T> walk(Body&& body);
    // Invariant 3; nothing when the file is not marked (any more).
    Status repair();
    // The first damage found, if any.
    const std::optional<Error>& damage() const { return m_damage; }
    // Passes a status through; a Corruption error becomes the index's damage.
    Status noteDamage(Status status);
    // `error` of the key of record `recno` in `tag`, with the record and the tag as its context.
    Error keyError(const CdxTag& tag, std::uint32_t recno, const Error& error) const;

    // TableIndex
    Status recordAppended(std::uint32_t recno, const RecordBuffer& record) override;
    Status recordChanged(std::uint32_t recno, const RecordBuffer& before, const RecordBuffer& after) override;
    std::uint32_t heldBack() const override { return m_heldBack ? m_heldBack->recno : 0; }
    Status writeHeldBack() override;
    // The index lock held until endBatch() (cdx_file.h, rule 7).
    Status beginBatch() override;
    Status endBatch() override;
    Status rekey(std::uint32_t recno, const std::optional<std::string>& before) override;
    // Orders handed out before go on over the tags of their names.
    Status reopen() override;
    std::vector<TagDefinition> definitions() const override;
    Result<std::vector<TagInfo>> tags() override;
    Result<TableOrder*> order(std::string_view tagName) override;

private:
    CdxIndex(std::unique_ptr<CdxFile> file, TableRecords& records, const CdxFileOptions& options);
    // `build` writes a whole file at the temporary name it is given, which is then renamed over
    // `path` (invariant 1).
    static Status builtInPlace(Env& env, const std::string& path, const std::function<Status(const std::string&)>& build);
    Status loadDirectory();
    Result<std::unique_ptr<CdxTag>> makeTag(const std::string& name, std::uint32_t headerOffset,
                                            const CdxTagHeader& header);
    Result<CdxTagHeader> headerFor(const TagDefinition& definition);
    // headerFor() of a new tag, whose name is neither in the file nor among the tags `adding`.
    Result<CdxTagHeader> newTagHeader(const TagDefinition& definition, const std::vector<std::unique_ptr<CdxTag>>& adding);
    Status sortKeys(CdxTagLoader& loader, const std::vector<CdxTag*>& tags, const WorkProgress& progress = {});
    // createTags(); with `leftOut`, a tag that cannot be built is noted there and passed over.
    Status addTags(const std::vector<TagDefinition>& definitions, const WorkProgress& progress,
                   std::vector<TagFailure>* leftOut);
    // The new tags' headers and their trees, in the directory.
    Status writeNewTags(CdxTagLoader& loader, const std::vector<CdxTag*>& tags, std::vector<CdxTagHeader>& headers);
    Status insertKey(CdxTag& tag, const std::string& key, std::uint32_t recno);
    Status writeKeys(std::uint32_t recno, const RecordBuffer* before, const RecordBuffer& after, bool ensure);
    Status writeHeldBackAs(const RecordBuffer& contents);
    Status rebuildTrees();
    // `locked`, the result of taking the index lock, after repairing a file marked for it.
    Status repairedIfNeeded(Status locked);
    Status usable() const;

    std::string m_path;
    CdxFileOptions m_options;
    std::unique_ptr<CdxFile> m_file;
    TableRecords* m_records;
    std::vector<std::unique_ptr<CdxTag>> m_tags;
    std::size_t m_buildMemory;
    std::vector<std::unique_ptr<CdxOrder>> m_orders;
    std::optional<Error> m_damage;
    // An appended record whose blank keys are not written yet (TableIndex call 1): a program that
    // appends and then fills the record changes the index once, with the final keys.
    struct HeldBack {
        std::uint32_t recno;
        RecordBuffer record;
    };
    std::optional<HeldBack> m_heldBack;
};

template <typename T, typename Body>
Result<T> CdxIndex::walk(Body&& body)
{
    if (Status s = writeHeldBack(); !s)
        return s.error();
    if (Status s = noteDamage(repairedIfNeeded(m_file->lockForWalk())); !s)
        return s.error();
    Result<T> result = body();
    if (m_file->walkOutdated()) {
        m_file->discard();
        if (Status s = noteDamage(lock()); !s)
            return s.error();
        result = body();
    }
    if (!result) {
        m_file->discard();
        return noteDamage(Status(result.error())).error();
    }
    if (Status s = noteDamage(m_file->unlock()); !s)
        return s.error();
    return result;
}

} // namespace platform::dbf
