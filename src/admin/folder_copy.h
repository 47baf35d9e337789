// Copies the plain files directly in one folder into another, as the data backup and the folder
// move need it:
//   1. Hidden files and subfolders stay behind.
//   2. A table is copied together with its index and memo file under a file lock of the table, so
//      that no station writes it meanwhile (the station table excepted: no program writes it).
//   3. Each file is written under a hidden name beside its final one, synced, then put in place;
//      a file of the same name there is replaced only then.
//   4. Each copy is read back and compared with its source, size and content.
// A file that fails any step is listed and the others are still copied. A progress dialog follows
// the files.
#pragma once

#include "platform/runtime/result.h"

#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <vector>

class FolderCopy {
public:
    struct Outcome {
        QStringList copied;  // file names, in the order copied
        QStringList failed;
    };

    // Copies into `destination`, an existing folder.
    static Outcome run(const std::filesystem::path& source, const std::filesystem::path& destination);

    // Copies one file as in steps 3 and 4 (no lock, no progress); a file of that name at `to` is
    // replaced only by a complete copy.
    static platform::Status copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

    // The visible plain files directly in the folder, by name.
    static std::vector<std::filesystem::path> plainFiles(const std::filesystem::path& folder);
    // Their size in bytes.
    static std::uint64_t plainFilesSize(const std::filesystem::path& folder);
};
