/*
 * Takes, releases and queries byte-range locks through fcntl and turns errno into Status values. A
 * single attempt is the building block: the waiting variant repeats it with growing pauses until a
 * deadline passes.
 */
#include "platform/dbf/file_lock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <thread>

namespace platform::dbf {

namespace {

struct flock makeLock(LockRange range, short type)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(range.start);
    fl.l_len = static_cast<off_t>(range.length);
    fl.l_pid = 0; // required for OFD locks
    return fl;
}

short typeOf(FileLock::Kind kind)
{
    return kind == FileLock::Kind::Shared ? F_RDLCK : F_WRLCK;
}

std::string rangeText(LockRange range)
{
    return "lock byte " + std::to_string(range.start) + " length " + std::to_string(range.length);
}

int setLock(int fd, struct flock& fl)
{
    int rc;
    // An interrupting signal says nothing about the lock itself, so the call is simply repeated.
    do {
        rc = ::fcntl(fd, F_OFD_SETLK, &fl);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

} // namespace

Status FileLock::tryLock(int fd, LockRange range, Kind kind)
{
    struct flock fl = makeLock(range, typeOf(kind));
    if (setLock(fd, fl) == 0)
        return success();
    // Both values report a conflicting lock. They must become Locked, the one code on which lock()
    // tries again.
    if (errno == EAGAIN || errno == EACCES)
        return makeError(ErrorCode::Locked, "locked by another user", rangeText(range));
    return makeError(ErrorCode::IoError, std::string("lock failed: ") + std::strerror(errno), rangeText(range));
}

Status FileLock::lock(int fd, LockRange range, Kind kind, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    auto pause = std::chrono::microseconds(20);
    for (;;) {
        Status status = tryLock(fd, range, kind);
        // The deadline is checked after the attempt, so a timeoutMs of 0 still tries once.
        if (status.ok() || status.error().code != ErrorCode::Locked || Clock::now() >= deadline)
            return status;
        std::this_thread::sleep_for(pause);
        // The pauses run 20, 40, 80 and so on to 1280, then stay at 2000 microseconds. The last
        // one is not cut to the deadline, so the wait can overrun it slightly.
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
}

Status FileLock::unlock(int fd, LockRange range)
{
    struct flock fl = makeLock(range, F_UNLCK);
    if (setLock(fd, fl) != 0)
        return makeError(ErrorCode::IoError, std::string("unlock failed: ") + std::strerror(errno), rangeText(range));
    return success();
}

Result<bool> FileLock::heldElsewhere(int fd, LockRange range, Kind kind)
{
    struct flock fl = makeLock(range, typeOf(kind));
    int rc;
    do {
        // The kernel answers in fl: l_type becomes F_UNLCK if the lock could be placed. Nothing is
        // acquired, so the answer can be outdated as soon as it returns.
        rc = ::fcntl(fd, F_OFD_GETLK, &fl);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0)
        return makeError(ErrorCode::IoError, std::string("lock query failed: ") + std::strerror(errno), rangeText(range));
    return fl.l_type != F_UNLCK;
}

} // namespace platform::dbf
