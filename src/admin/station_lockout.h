// Keeps every other station out for the length of a run over the whole data folder: the slots of the
// station table are locked, so no station is running meanwhile and none can start. This station's
// own slot, when it holds one, stays with it.
#pragma once

#include <cstdint>
#include <memory>

class dbSYS;

class StationLockout {
public:
    // Locks every slot but `ownSlot` (0: this station holds none). When another station holds a
    // slot, every lock is given back and the lock-out is not held.
    explicit StationLockout(std::uint32_t ownSlot);
    ~StationLockout();
    StationLockout(const StationLockout&) = delete;
    StationLockout& operator=(const StationLockout&) = delete;

    bool held() const { return m_held; }

    // Says that other stations are logged in (the refusal of every whole-folder command).
    static void sayOtherStations();

private:
    std::unique_ptr<dbSYS> m_table;  // its record locks are the lock-out
    bool m_held = false;
};
