// A file descriptor with positioned reads and writes. All system calls go through here: EINTR is
// retried and errno mapped once. Writes pass a process-wide fault seam so tests can make the Nth
// write fail or kill the process after N writes.
#pragma once

#include "platform/runtime/result.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::dbf {

class File {
public:
    enum class Mode {
        ReadOnly,
        ReadWrite,
        CreateNew, // read-write, fails when the file exists
    };

    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    static Result<File> open(const std::string& path, Mode mode);

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const std::string& path() const { return m_path; }

    // Reads up to `size` bytes at `offset`; fewer only at the end of the file.
    Result<std::size_t> readAt(std::uint64_t offset, void* data, std::size_t size) const;
    // Reads exactly `size` bytes; Corruption when the file ends before.
    Status readExact(std::uint64_t offset, void* data, std::size_t size, const std::string& what) const;
    Status writeAt(std::uint64_t offset, const void* data, std::size_t size);
    Result<std::uint64_t> size() const;
    Status truncate(std::uint64_t size);
    Status sync();
    void close();

private:
    int m_fd = -1;
    std::string m_path;
};

// File-system operations that are writes too (they pass the fault seam).
Status renameFile(const std::string& from, const std::string& to);
Status removeFile(const std::string& path);
Status syncDirectoryOf(const std::string& path);
bool fileExists(const std::string& path);

// Error for a failed system call, with errno's text.
Error systemError(const std::string& what, const std::string& path, int error);

// The fault seam. Counting starts when a plan is set; 0 disables a rule.
struct FaultPlan {
    int failFromWrite = 0;   // this write and every later one fail with IoError
    int killAfterWrites = 0; // the process SIGKILLs itself after this many writes
};
class FileFaults {
public:
    static void set(const FaultPlan& plan);
    static void clear();
    static int writes();
    // Called before each write; false = fail it.
    static bool beforeWrite();
};

} // namespace platform::dbf
