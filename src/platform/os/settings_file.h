// One settings file on disk, read and written by section and key with the Windows semantics of
// IniDocument. Names and values cross this API as UTF-8. The file is read as UTF-8 when its bytes
// are valid UTF-8 and hold more than ASCII (a byte-order mark is kept), otherwise as Windows-1252,
// and every write keeps the encoding it was read in; a new file is Windows-1252.
// Nothing is cached: each call reads the file, and each write reaches the disk before it returns.
//
// Invariants of a write:
//   1. Only a regular file of at most kMaxBytes is read; anything else is refused, never waited on.
//   2. Read, change and rename happen under a write lock on the file itself, taken only after the
//      path is seen to still name the locked file, so two writers never lose each other's keys.
//   3. The new text goes to a file beside the old one ("<name>.~" and six random characters) that
//      is renamed over it: a crash leaves one or the other, and the temporary file of a writer that
//      was killed, which the next writer removes (under the lock, no other writer has one).
#pragma once

#include "platform/os/ini_document.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::os {

class SettingsFile {
public:
    // Larger files are refused: no settings file comes near it.
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    explicit SettingsFile(std::filesystem::path path) : m_path(std::move(path)) {}
    const std::filesystem::path& path() const { return m_path; }

    // Success when the file is absent or can be read as a settings file; otherwise an error that
    // says why (not a regular file, too large, not readable), in German for the user.
    Status check() const;

    // nullopt when the file, the section or the key is absent.
    Result<std::optional<std::string>> value(std::string_view section, std::string_view key) const;
    Result<std::vector<std::string>> keys(std::string_view section) const;

    // Creates the file, the section and the key as needed. A value with a character the file's
    // encoding cannot hold is refused, and the file stays as it was.
    Status setValue(std::string_view section, std::string_view key, std::string_view value);
    Status removeKey(std::string_view section, std::string_view key);
    Status removeSection(std::string_view section);

private:
    struct Text;
    class WriteLock;

    Result<Text> load() const;
    // Runs `change` on the document under the write lock and writes it back when it changed the
    // text. `createMissing`: a missing file is made (else a missing file stays missing).
    template <typename Change>
    Status update(bool createMissing, Change change);

    std::filesystem::path m_path;
};

} // namespace platform::os
