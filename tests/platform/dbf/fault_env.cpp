#include "fault_env.h"

#include "platform/runtime/ascii_case.h"

#include <csignal>

namespace telv::test {

using platform::ErrorCode;
using platform::makeError;
using platform::Result;
using platform::Status;

namespace {

platform::Error injected(const std::string& path)
{
    return makeError(ErrorCode::IoError, "injected fault", path);
}

bool endsWithIgnoringCase(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           platform::runtime::equalIgnoringCase(std::string_view(text).substr(text.size() - end.size()), end);
}

} // namespace

void FaultEnv::inject(Step step, int n, Action action, std::string onlyFilesEndingIn)
{
    m_counts = {};
    m_step = step;
    m_at = n;
    m_action = action;
    m_only = std::move(onlyFilesEndingIn);
    m_unsynced.reset();
    if (action == Action::PowerLoss)
        m_unsynced.emplace();
}

bool FaultEnv::pass(Step step, const std::string& path)
{
    const std::lock_guard lock(m_passing);
    if (!m_only.empty() && !endsWithIgnoringCase(path, m_only))
        return true;
    const int n = ++m_counts[static_cast<std::size_t>(step)];
    const bool change = step == Step::Write || step == Step::Sync || step == Step::Rename;
    const int changes = change ? ++m_counts[static_cast<std::size_t>(Step::Change)] : 0;
    if (m_at <= 0 || !(m_step == step || (m_step == Step::Change && change)))
        return true;
    const int reached = m_step == Step::Change ? changes : n;
    if (m_action == Action::PowerLoss && reached == m_at) {
        m_unsynced->loseUnsynced();
        std::raise(SIGKILL);
    }
    if ((m_action == Action::Kill || m_action == Action::Tear) && reached == m_at) {
        if (m_action == Action::Tear && m_copying) {
            m_tear = true;
            return true;
        }
        std::raise(SIGKILL);
    }
    if (m_action == Action::Fail)
        return reached != m_at;
    return m_action != Action::FailOnwards || reached < m_at;
}

Result<int> FaultEnv::open(const std::string& path, OpenMode mode)
{
    if ((mode == OpenMode::CreateNew || mode == OpenMode::Temporary) && !pass(Step::Write, path))
        return injected(path);
    auto fd = Env::open(path, mode);
    if (fd && mode == OpenMode::CreateNew && m_unsynced)
        m_unsynced->created(*fd, path);
    return fd;
}

Result<std::size_t> FaultEnv::read(int fd, std::uint64_t offset, void* data, std::size_t size, const std::string& path)
{
    if (!pass(Step::Read, path))
        return injected(path);
    return Env::read(fd, offset, data, size, path);
}

Status FaultEnv::write(int fd, std::uint64_t offset, const void* data, std::size_t size, const std::string& path)
{
    if (!pass(Step::Write, path))
        return injected(path);
    if (m_unsynced)
        m_unsynced->beforeWrite(fd, offset, size, path);
    return Env::write(fd, offset, data, size, path);
}

Status FaultEnv::readMapped(const std::uint8_t* from, void* to, std::size_t size, const std::string& path)
{
    if (!pass(Step::Read, path))
        return injected(path);
    return Env::readMapped(from, to, size, path);
}

Status FaultEnv::writeMapped(std::uint8_t* to, const void* from, std::size_t size, const std::string& path)
{
    m_copying = true;
    const bool passed = pass(Step::Write, path);
    m_copying = false;
    if (!passed)
        return injected(path);
    if (m_unsynced)
        m_unsynced->beforeMappedWrite(to, size, path);
    if (m_tear) {
        (void)Env::writeMapped(to, from, size / 2, path);
        std::raise(SIGKILL);
    }
    return Env::writeMapped(to, from, size, path);
}

Status FaultEnv::truncate(int fd, std::uint64_t size, const std::string& path)
{
    if (!pass(Step::Write, path))
        return injected(path);
    if (m_unsynced)
        m_unsynced->beforeTruncate(fd, size, path);
    return Env::truncate(fd, size, path);
}

// A kill ends the process, not the machine: what was written stays in the page cache and is read
// after it, so a flush is counted and can fail, but reaches no disk (it would only cost time). A
// power loss to come learns what the flush would have made lasting.
Status FaultEnv::sync(int fd, const std::string& path)
{
    if (!pass(Step::Sync, path))
        return injected(path);
    if (m_unsynced)
        m_unsynced->synced(fd);
    return platform::success();
}

Status FaultEnv::rename(const std::string& from, const std::string& to)
{
    if (!pass(Step::Rename, from))
        return injected(from);
    if (m_unsynced)
        m_unsynced->beforeRename(from, to);
    return Env::rename(from, to);
}

Status FaultEnv::remove(const std::string& path)
{
    if (!pass(Step::Rename, path))
        return injected(path);
    if (m_unsynced)
        m_unsynced->beforeRemove(path);
    return Env::remove(path);
}

Status FaultEnv::syncFolderOf(const std::string& path)
{
    if (!pass(Step::Sync, path))
        return injected(path);
    if (m_unsynced)
        m_unsynced->folderSynced(path);
    return platform::success();
}

Status FaultEnv::tryLock(int fd, platform::dbf::LockRange range, platform::dbf::LockKind kind, const std::string& path)
{
    if (!pass(Step::Lock, path))
        return injected(path);
    return Env::tryLock(fd, range, kind, path);
}

Status FaultEnv::tryLockWholeFile(int fd, platform::dbf::LockKind kind, const std::string& path)
{
    if (!pass(Step::Lock, path))
        return injected(path);
    return Env::tryLockWholeFile(fd, kind, path);
}

Result<std::uint8_t*> FaultEnv::mapShared(int fd, std::size_t size, bool writable, const std::string& path)
{
    auto data = Env::mapShared(fd, size, writable, path);
    if (data && m_unsynced)
        m_unsynced->mapped(fd, *data, size);
    return data;
}

void FaultEnv::unmap(std::uint8_t* data, std::size_t size)
{
    if (m_unsynced)
        m_unsynced->unmapped(data);
    Env::unmap(data, size);
}

} // namespace telv::test
