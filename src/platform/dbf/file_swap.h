// New files of a table built beside it under temporary names and put in place as one step, so that
// a pack, a zap, a re-index or a creation that stops anywhere leaves the old files or the new ones,
// never a mix (for instance an index that belongs to other record numbers).
//
// Names beside table T ("~new." etc. before the file names):
//   ~new.T.dbf, ~new.T.fpt, ~new.T.cdx   the new files, written and flushed before the swap
//   ~ready.T.dbf                          the new table once complete: the commit point
//   ~old.T.cdx                            the table's index while a swap without a new index runs
// Swap (pack, zap), with the table open exclusively:
//   1. an index without a new one is set aside as ~old.T.cdx
//   2. ~new.T.dbf is renamed to ~ready.T.dbf (commit)
//   3. ~new.T.fpt and ~new.T.cdx are renamed over the memo and the index, ~old.T.cdx is removed
//   4. ~ready.T.dbf is renamed over the table; the folder's sync that follows is not part of the
//      swap: after the last rename the swap is done for every opener, whatever the sync says
// Opening a table finishes a swap that reached step 2 (steps 3 and 4 again; each is a no-op when
// done) and otherwise removes the new files and puts a set-aside index back.
// A new table (install) gets its memo and index first and its table file last: until the table
// file is there, the others are strays that the next creation replaces.
#pragma once

#include "platform/dbf/env.h"
#include "platform/runtime/result.h"

#include <string>

namespace platform::dbf {

struct SwapNames {
    std::string table, memo, index;           // the table's files (existing, or the names to create)
    std::string newTable, newMemo, newIndex;  // the new files beside them
    std::string ready;                        // the complete new table
    std::string oldIndex;                     // the index set aside
};

class FileSwap {
public:
    static SwapNames namesFor(const std::string& tablePath);
    // True when files of an unfinished swap lie next to the table.
    static bool pending(const std::string& tablePath);
    // Finishes or discards an unfinished swap. Requires: nobody has the table open.
    static Status recover(Env& env, const std::string& tablePath);
    // Removes the new files and puts a set-aside index back.
    static Status discard(Env& env, const SwapNames& names);
    // Steps 1 to 4 with the complete new files. Requires: the table open exclusively.
    static Status swapIn(Env& env, const SwapNames& names);
    // Puts the files of a new table in place; an old memo or index without a new one is removed.
    static Status install(Env& env, const SwapNames& names);

private:
    static Status finish(Env& env, const SwapNames& names);
};

} // namespace platform::dbf
