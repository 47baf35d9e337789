// Builds the trees of several tags from one pass over the records: the records are read in large
// blocks while every tag takes its keys from the block before in a thread of its own; then each
// tag encodes its pages in its own thread, and the pages are written at the end of the file. The
// keys and pages held at once stay within a fixed amount of memory (cdx_key_runs.h).
#pragma once

#include "platform/dbf/cdx_file.h"
#include "platform/dbf/cdx_key_runs.h"
#include "platform/dbf/cdx_tag.h"
#include "platform/dbf/table_index.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::dbf {

class CdxTagLoader {
public:
    // A key that could not be made: the tag's place in the list, the record and why.
    struct KeyFailure {
        std::size_t tag = 0;
        std::uint32_t recno = 0;
        Error error;
    };

    // Memory a build takes at most for its keys, whatever the table's size, shared by its tags.
    static constexpr std::size_t kMemoryBytes = std::size_t(512) << 20;

    // Temporary files of keys beyond `memoryBytes` go through `env`.
    CdxTagLoader(Env& env, TableRecords& records, std::vector<CdxTag*> tags, std::size_t memoryBytes = kMemoryBytes);

    // Reads every record once and sorts every tag's keys, telling `progress` (when given) the
    // records read after each block. Requires: the records stay as they are meanwhile. On a key
    // that cannot be made (the one of the lowest record number), failure() tells which and the
    // error is returned; on any other failure (of a temporary file), failure() is empty.
    Status sortKeys(const WorkProgress& progress = {});
    const std::optional<KeyFailure>& failure() const { return m_failure; }

    // Where a tree went: the pages reserved before it (a new tag's header) and its root.
    struct Placed {
        std::uint32_t reserved = 0;
        std::uint32_t root = 0;
    };
    // Requires: sortKeys() done, file locked and writable. Writes every tree at the end of the
    // file, each after `reservePages` pages left for the caller; in the order of the tags.
    Result<std::vector<Placed>> writeTrees(CdxFile& file, std::uint32_t reservePages);

private:
    struct TagKeys {
        CdxTag* tag;
        CdxKeyRuns runs;
        std::string key;  // scratch of the key being made
        std::optional<KeyFailure> failure;
        Status kept = success();  // of the keys' temporary file
    };
    void takeKeys(TagKeys& keys, const char* block, std::uint32_t first, std::uint32_t count);

    TableRecords& m_records;
    std::vector<TagKeys> m_tags;
    std::optional<KeyFailure> m_failure;
};

} // namespace platform::dbf
