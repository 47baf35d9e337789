// Verifies a compound index against the tree invariants and the table's records.
#pragma once

#include "platform/dbf/cdx_index.h"
#include "platform/runtime/result.h"

namespace platform::dbf {

class CdxChecker {
public:
    // Checks, under one hold of the index lock, every tag: node marks and counts, keys in order,
    // parent entries equal to the last entry of their child, sibling links on every level, no page
    // used twice, record numbers in range; that the entries are exactly the keys of the records
    // (FOR and UNIQUE applied, deleted records included; the records a table journal names are
    // left out, as a live writer may be changing their keys); then the pages outside the trees:
    // the free list lies in the file, does not loop and holds no page of a tree, and no tag header
    // lies outside the tag directory. Corruption naming the tag or page and the first fault.
    // Writers of other stations wait meanwhile (up to their index lock timeout); appends go on.
    static Status check(CdxIndex& index);
    // Corruption when a tag header lies outside the tag directory: the directory lost a tag, whose
    // definition a rebuild from the directory would lose for good. Trees and free list are
    // followed as far as they go (their damage is the rebuild's to mend).
    static Status lostTags(CdxIndex& index);
};

} // namespace platform::dbf
