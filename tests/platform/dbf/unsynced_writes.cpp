/*
 * Keeps an undo log of file changes and plays it back. The before… calls note the state about to
 * be lost, while created runs once the file exists, because it needs the inode; all append to
 * m_changes in call order. Bytes are tied to an inode rather than a name, so a rename within the
 * folder does not lose them. synced and folderSynced drop entries, and loseUnsynced undoes what is
 * left from the back.
 */
#include "unsynced_writes.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace telv::test {

namespace {

namespace fs = std::filesystem;

struct stat statOf(int fd)
{
    struct stat st {};
    (void)::fstat(fd, &st);
    return st;
}

std::optional<ino_t> inodeAt(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return st.st_ino;
}

// Where the file is now: under the name it had, or another in the same folder.
std::optional<std::string> nameOf(ino_t inode, const std::string& had)
{
    // An absent name gives nullopt, which equals no inode, so a vacated name falls through to the
    // folder scan.
    if (inodeAt(had) == inode)
        return had;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(had).parent_path(), error))
        if (inodeAt(entry.path().string()) == inode)
            return entry.path().string();
    return std::nullopt;
}

std::string bytesAt(int fd, std::uint64_t offset, std::uint64_t end)
{
    // Reads the range [offset, end), which is empty if a write starts at or past the end of the
    // file; a short or failed read shrinks the result to the bytes got.
    std::string bytes(end > offset ? end - offset : 0, '\0');
    const ssize_t got = bytes.empty() ? 0 : ::pread(fd, bytes.data(), bytes.size(), off_t(offset));
    bytes.resize(got > 0 ? std::size_t(got) : 0);
    return bytes;
}

std::string folderOf(const std::string& path)
{
    return fs::path(path).parent_path().lexically_normal().string();
}

} // namespace

void UnsyncedWrites::beforeWrite(int fd, std::uint64_t offset, std::size_t size, const std::string& path)
{
    const struct stat st = statOf(fd);
    const auto length = std::uint64_t(st.st_size);
    // Only bytes that exist can be saved: with length 100, a write of 20 at 90 notes bytes 90 to
    // 99, and the noted length cuts off the other ten on undo.
    m_changes.push_back({Change::Kind::Bytes, st.st_ino, path, {}, offset,
                         bytesAt(fd, offset, std::min<std::uint64_t>(offset + size, length)), length});
}

void UnsyncedWrites::beforeTruncate(int fd, std::uint64_t size, const std::string& path)
{
    const struct stat st = statOf(fd);
    const auto length = std::uint64_t(st.st_size);
    // Cutting from 100 to 40 saves bytes 40 to 99; growing saves none, and the old length alone
    // undoes it.
    m_changes.push_back({Change::Kind::Bytes, st.st_ino, path, {}, size, bytesAt(fd, size, length), length});
}

void UnsyncedWrites::beforeMappedWrite(const std::uint8_t* mapped, std::size_t size, const std::string& path)
{
    const auto in = std::find_if(m_mappings.begin(), m_mappings.end(), [&](const Mapping& m) {
        return mapped >= m.data && mapped + size <= m.data + m.size;
    });
    if (in == m_mappings.end())
        return;
    m_changes.push_back({Change::Kind::Bytes, in->inode, path, {}, std::uint64_t(mapped - in->data),
                         std::string(reinterpret_cast<const char*>(mapped), size), std::nullopt});
}

void UnsyncedWrites::mapped(int fd, const std::uint8_t* data, std::size_t size)
{
    m_mappings.push_back({data, size, statOf(fd).st_ino});
}

void UnsyncedWrites::unmapped(const std::uint8_t* data)
{
    std::erase_if(m_mappings, [data](const Mapping& m) { return m.data == data; });
}

void UnsyncedWrites::created(int fd, const std::string& path)
{
    m_changes.push_back({Change::Kind::Created, statOf(fd).st_ino, path, {}, 0, {}, std::nullopt});
}

void UnsyncedWrites::beforeRename(const std::string& from, const std::string& to)
{
    const auto inode = inodeAt(from);
    if (!inode)
        return;
    // Noted before the rename, so that undoing newest first moves the file back to its old name
    // before the overwritten one is written again under `to`.
    beforeRemove(to);  // a rename onto a file removes that file
    m_changes.push_back({Change::Kind::Renamed, *inode, to, from, 0, {}, std::nullopt});
}

void UnsyncedWrites::beforeRemove(const std::string& path)
{
    const auto inode = inodeAt(path);
    if (!inode)
        return;
    // The content includes unflushed writes; their own older entries stay in the log and are
    // undone after the file is back.
    std::ifstream in(path, std::ios::binary);
    m_changes.push_back({Change::Kind::Removed, *inode, path, {}, 0,
                         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), std::nullopt});
}

void UnsyncedWrites::synced(int fd)
{
    const ino_t inode = statOf(fd).st_ino;
    std::erase_if(m_changes, [inode](const Change& c) { return c.kind == Change::Kind::Bytes && c.inode == inode; });
}

void UnsyncedWrites::folderSynced(const std::string& path)
{
    // `path` is that of an entry in the folder, not of the folder itself, since its parent is
    // taken.
    const std::string folder = folderOf(path);
    std::erase_if(m_changes, [&](const Change& c) { return c.kind != Change::Kind::Bytes && folderOf(c.path) == folder; });
}

void UnsyncedWrites::loseUnsynced()
{
    while (!m_changes.empty()) {
        // Taken off the log before undo, which may renumber the entries that remain.
        const Change change = std::move(m_changes.back());
        m_changes.pop_back();
        undo(change);
    }
}

void UnsyncedWrites::undo(const Change& change)
{
    switch (change.kind) {
    case Change::Kind::Bytes:
        if (const auto name = nameOf(change.inode, change.path)) {
            const int fd = ::open(name->c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            (void)!::pwrite(fd, change.content.data(), change.content.size(), off_t(change.offset));
            if (change.size)
                (void)!::ftruncate(fd, off_t(*change.size));
            ::close(fd);
        }
        return;
    case Change::Kind::Created:
        // Checked so that another file which has since taken the name is not deleted.
        if (inodeAt(change.path) == change.inode)
            ::unlink(change.path.c_str());
        return;
    case Change::Kind::Renamed:
        if (inodeAt(change.path) == change.inode)
            (void)::rename(change.path.c_str(), change.from.c_str());
        return;
    case Change::Kind::Removed: {
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before older changes are applied to it.
        std::ofstream(change.path, std::ios::binary) << change.content;
        // The file is back under a new number: its older changes follow it there.
        if (const auto now = inodeAt(change.path))
            renumber(change.inode, *now);
        return;
    }
    }
}

void UnsyncedWrites::renumber(ino_t from, ino_t to)
{
    for (Change& c : m_changes)
        if (c.inode == from)
            c.inode = to;
}

} // namespace telv::test
