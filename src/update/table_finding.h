// The look at a table that a takeover copies, before the copy (in the old data folder) and after it
// (in the current one). Only a regular file is read: a link, a device or a FIFO is refused unread.
// A table is sound when the table driver finds it so by its own rules: the header counts the
// records the file holds (one unfinished append after them is tolerated and stays behind), every
// field is of a kind the driver can create, and every record and memo reads.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

struct TableFinding {
    enum class State { Missing, Sound, Refused };
    State state = State::Missing;
    std::string path;             // the table file (Sound)
    std::string memo;             // its memo file, or empty (Sound)
    std::uint32_t records = 0;    // records not marked as deleted (Sound)
    bool unfinishedAppend = false;  // the file holds an unfinished record after the counted ones
    QString reason;               // why it is refused, a German sentence (Refused)

    // The table `name` (a bare file name) of `folder`, found without regard to case.
    static TableFinding of(const std::string& folder, const std::string& name);
};
