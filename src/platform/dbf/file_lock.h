// Byte-range locks on one descriptor: Linux open-file-description locks (F_OFD_SETLK). They belong
// to the descriptor, so two descriptors of one process conflict like two processes, and closing one
// descriptor leaves the locks of the others alone.
#pragma once

#include "platform/dbf/lock_scheme.h"
#include "platform/runtime/result.h"

namespace platform::dbf {

class FileLock {
public:
    enum class Kind { Shared, Exclusive };

    // Takes the lock without waiting. Locked error when another descriptor holds a conflicting one.
    static Status tryLock(int fd, LockRange range, Kind kind);
    // Takes the lock, retrying for up to timeoutMs. Locked error on timeout.
    static Status lock(int fd, LockRange range, Kind kind, int timeoutMs);
    static Status unlock(int fd, LockRange range);
    // True when another descriptor holds a lock that conflicts with `kind` on the range.
    static Result<bool> heldElsewhere(int fd, LockRange range, Kind kind);
};

} // namespace platform::dbf
