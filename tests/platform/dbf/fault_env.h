// A file system for crash and failure tests: the n-th write, flush, rename, read or lock from now
// fails, or the process kills itself (SIGKILL) right before it or, in a copy into a mapping,
// half-way, or the machine loses power right before it. Flushes are counted but reach no disk: a
// power loss is played by undoing what was not flushed (unsynced_writes.h) before the kill.
//   FaultEnv env;
//   env.inject(FaultEnv::Step::Change, 7, FaultEnv::Action::Kill);  // dies before the 7th change
//   Table::open(path, OpenOptions{.env = &env});
#pragma once

#include "platform/dbf/env.h"
#include "unsynced_writes.h"

#include <array>
#include <mutex>
#include <optional>
#include <string>

namespace telv::test {

class FaultEnv : public platform::dbf::Env {
public:
    // Write: writes, truncations and file creations. Rename: renames and removals. Sync: flushes of
    // files and folders. Change: any of these three.
    enum class Step { Write, Sync, Rename, Read, Lock, Change };
    enum class Action {
        Fail,        // that step fails with IoError
        FailOnwards, // that step and every later one of its kind fail
        Kill,        // the process dies before that step
        Tear,        // a copy into a mapping stops half-way and the process dies (as a kill can stop
                     // such a copy anywhere); any other step: as Kill
        PowerLoss,   // before that step every change not flushed is undone, then the process dies
    };

    // Counting starts anew; n counts from 1. With `onlyFilesEndingIn` (".dbf"), only the steps on
    // files whose names end so (in any case) are counted and hit.
    void inject(Step step, int n, Action action, std::string onlyFilesEndingIn = {});
    void clear() { inject(Step::Change, 0, Action::Fail); }
    // Steps of a kind since the last inject() or clear().
    int count(Step step) const { return m_counts[static_cast<std::size_t>(step)]; }

    platform::Result<int> open(const std::string& path, OpenMode mode) override;
    platform::Result<std::size_t> read(int fd, std::uint64_t offset, void* data, std::size_t size,
                                       const std::string& path) override;
    platform::Status write(int fd, std::uint64_t offset, const void* data, std::size_t size,
                           const std::string& path) override;
    platform::Status readMapped(const std::uint8_t* from, void* to, std::size_t size,
                                const std::string& path) override;
    platform::Status writeMapped(std::uint8_t* to, const void* from, std::size_t size,
                                 const std::string& path) override;
    platform::Status truncate(int fd, std::uint64_t size, const std::string& path) override;
    platform::Status sync(int fd, const std::string& path) override;
    platform::Status rename(const std::string& from, const std::string& to) override;
    platform::Status remove(const std::string& path) override;
    platform::Status syncFolderOf(const std::string& path) override;
    platform::Status tryLock(int fd, platform::dbf::LockRange range, platform::dbf::LockKind kind,
                             const std::string& path) override;
    platform::Status tryLockWholeFile(int fd, platform::dbf::LockKind kind, const std::string& path) override;
    platform::Result<std::uint8_t*> mapShared(int fd, std::size_t size, bool writable, const std::string& path) override;
    void unmap(std::uint8_t* data, std::size_t size) override;

private:
    // False when the step is to fail (or never returns: killed).
    bool pass(Step step, const std::string& path);

    std::mutex m_passing;  // steps may come from several threads (tag builds)
    std::array<int, 6> m_counts{};
    bool m_copying = false;  // inside writeMapped(): a Tear tears
    bool m_tear = false;
    Step m_step = Step::Change;
    int m_at = 0;
    Action m_action = Action::Fail;
    std::string m_only;
    std::optional<UnsyncedWrites> m_unsynced;  // kept only when a power loss is to come
};

// While it lives, every table opened without an Env of its own goes through a FaultEnv that only
// counts: for tests of the program's classes that must change no file.
class ChangeCounter {
public:
    ChangeCounter() : m_inPlace(m_env) {}
    int changes() const { return m_env.count(FaultEnv::Step::Change); }

private:
    FaultEnv m_env;
    platform::dbf::DefaultEnvScope m_inPlace;
};

} // namespace telv::test
