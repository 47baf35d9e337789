// What a power loss would take back: every change to a file's bytes since the file's last flush,
// and every creation, rename and removal since its folder's last flush. Before each change the
// fault environment notes how to undo it; a flush forgets the notes it makes lasting; the loss
// undoes the rest, newest first. The kindest of power losses: a disk that wrote back some of the
// unflushed pages and not others is not modelled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace telv::test {

class UnsyncedWrites {
public:
    // Before `size` bytes are written at `offset`; before the file is cut or grown to `size`.
    void beforeWrite(int fd, std::uint64_t offset, std::size_t size, const std::string& path);
    void beforeTruncate(int fd, std::uint64_t size, const std::string& path);
    // Before a copy into the mapping of a file: `mapped` is the copy's place in it.
    void beforeMappedWrite(const std::uint8_t* mapped, std::size_t size, const std::string& path);
    void mapped(int fd, const std::uint8_t* data, std::size_t size);
    void unmapped(const std::uint8_t* data);
    // After a file was made; before a rename or removal.
    void created(int fd, const std::string& path);
    void beforeRename(const std::string& from, const std::string& to);
    void beforeRemove(const std::string& path);
    // A flush of a file's bytes; of a folder's names.
    void synced(int fd);
    void folderSynced(const std::string& path);

    // Undoes every change not made lasting, newest first.
    void loseUnsynced();

private:
    struct Change {
        enum class Kind { Bytes, Created, Renamed, Removed } kind;
        ino_t inode = 0;
        std::string path;                   // the file's name then (Renamed: its new name)
        std::string from;                   // Renamed: its old name
        std::uint64_t offset = 0;           // Bytes: where `content` goes back
        std::string content;                // Bytes: the old bytes; Removed: the whole file
        std::optional<std::uint64_t> size;  // Bytes: the old length
    };
    struct Mapping {
        const std::uint8_t* data;
        std::size_t size;
        ino_t inode;
    };

    void undo(const Change& change);
    void renumber(ino_t from, ino_t to);

    std::vector<Change> m_changes;
    std::vector<Mapping> m_mappings;
};

} // namespace telv::test
