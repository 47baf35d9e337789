// The station's slot in "SYS.DBF": the lowest record this station could lock, held from the start of
// the program to its end. Running stations are counted by the locks they hold.
#pragma once

#include <cstdint>
#include <memory>

class dbSYS;

class StationSlot {
public:
    // Takes the lowest free slot and stores its number as the global value ANMELDUNG. Without a
    // free slot (all held, no records, no table) no slot is taken.
    StationSlot();
    ~StationSlot();
    StationSlot(const StationSlot&) = delete;
    StationSlot& operator=(const StationSlot&) = delete;

    bool taken() const { return m_number != 0; }
    // The slot's record number; 0 when none was taken.
    std::uint32_t number() const { return m_number; }
    // The slots tried: every slot of the table when none was free.
    std::uint32_t tried() const { return m_tried; }

private:
    std::unique_ptr<dbSYS> m_table;  // stays open: closing it would free the slot
    std::uint32_t m_number = 0;
    std::uint32_t m_tried = 0;
};

// The number of running stations: slot records whose lock another table object holds, this
// station's own slot included. A snapshot; each free slot is locked and released at once.
std::uint32_t USERANZAHL();
