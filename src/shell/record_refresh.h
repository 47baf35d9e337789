// The current record of a table object as other stations left it: read again, with the views told
// (they show it anew, keeping what the user typed, and grids read their rows again), and a record
// another station deleted meanwhile recognised and left.
#pragma once

#include "db/base/dbgrundserver.h"

class RecordRefresh {
public:
    // Reads the current record again and tells the table's views; nothing while the table holds a
    // lock (a command is writing).
    static void reread(DBGRUNDSERVER& table);
    // Whether another station deleted the current record: read again, it is marked deleted.
    static bool deletedElsewhere(DBGRUNDSERVER& table);
    // From a record another station deleted to the next record shown (the last at the end); the
    // views read anew.
    static void leaveDeleted(DBGRUNDSERVER& table);
};
