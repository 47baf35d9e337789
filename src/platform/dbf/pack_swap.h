// Swapping packed files in without ever losing the table.
//
// Pack writes complete new files under temporary names in the data folder, then:
//   1. flush both temp files, rename "~pack.T.dbf" to "~ready.T.dbf" (marks them complete)
//   2. rename "~pack.T.fpt" over the memo file
//   3. rename "~ready.T.dbf" over the table
// At every step one complete, consistent pair exists. Opening a table finishes an interrupted
// swap (a "~ready." file exists: steps 2 and 3) or removes an unfinished pack's temp files.
#pragma once

#include "platform/runtime/result.h"

#include <string>

namespace platform::dbf {

struct PackFiles {
    std::string table; // "~pack.T.dbf"
    std::string memo;  // "~pack.T.fpt"
    std::string ready; // "~ready.T.dbf"
};

class PackSwap {
public:
    static PackFiles filesFor(const std::string& tablePath);
    // True when temp files of an earlier pack lie next to the table.
    static bool pending(const std::string& tablePath);
    // Finishes or discards an earlier pack. Requires: nobody has the table open.
    static Status recover(const std::string& tablePath);
    // Swaps the complete temp files in (steps 1 to 3). `memoPath` is empty for tables without memos.
    static Status swapIn(const std::string& tablePath, const std::string& memoPath);
    static Status discard(const std::string& tablePath);

private:
    static Status finish(const PackFiles& files, const std::string& tablePath, const std::string& memoPath);
};

} // namespace platform::dbf
