// The station slot: the first record of the station-slot table "SYS.DBF" whose lock this program
// gets is its slot, held until the program ends.
#pragma once

#include "db/base/dbsys.h"

#include <cstdint>

class StationSlot {
public:
    // Tries each record once, in record order, without asking; the first that locks is kept.
    // Its record number, 0 when every record is taken (or the table is empty or missing).
    std::uint32_t take();
    // Releases the slot and closes the table.
    void release();

private:
    dbSYS m_table;
};
