/*
 * Copies a folder file by file and checks each copy by reading it back. run lists the plain files,
 * takes the tables first, each with its index and memo file while the table's lock is held, and
 * then the rest; one FileCopier writes, renames and compares them all. A file whose lock or copy
 * fails goes to the failed list and the loop carries on. Syncing the folder itself comes last and
 * decides whether the copies count.
 */
#include "admin/folder_copy.h"

#include "db/base/retrypause.h"
#include "platform/dbf/env.h"
#include "platform/dbf/file.h"
#include "platform/dbf/table.h"
#include "util/dlglaufbalken.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace fs = std::filesystem;
using platform::Status;
using platform::dbf::File;

namespace {

// 1,048,576 bytes; a FileCopier holds two buffers of this size, 2 MiB in all.
constexpr std::size_t kChunk = 1 << 20;

bool hasExtension(const fs::path& file, const char* extension)
{
    return QString::fromStdString(file.extension().string()).compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
}

bool sameStem(const fs::path& a, const fs::path& b)
{
    return QString::fromStdString(a.stem().string()).compare(QString::fromStdString(b.stem().string()), Qt::CaseInsensitive) == 0;
}

// The station table is never written by any program, and the lock-out holds its records.
bool writtenByStations(const fs::path& table)
{
    return QString::fromStdString(table.filename().string()).compare(QLatin1String("SYS.DBF"), Qt::CaseInsensitive) != 0;
}

// Copies and compares files through two buffers made once for a whole folder, on the file system
// the tables use.
class FileCopier {
public:
    explicit FileCopier(platform::dbf::Env& env) : m_env(env), m_left(kChunk), m_right(kChunk) {}

    // Writes `to` beside its final name, syncs it, puts it in place and compares it with `from`.
    Status copy(const fs::path& from, const fs::path& to)
    {
        std::error_code error;
        // Replacing a file by its own copy is refused. When `to` does not exist yet, the test
        // gives false and the copy goes on.
        if (fs::equivalent(from, to, error))
            return platform::makeError(platform::ErrorCode::InvalidArgument, "source and copy are one file", to.string());
        // KUNDEN.DBF is written as .KUNDEN.DBF.kopie~ in the same folder, so that the rename stays
        // within one folder; the leading dot keeps a leftover out of plainFiles. A leftover of an
        // earlier run is removed first, since the file is opened with CreateNew.
        const fs::path temporary = to.parent_path() / ("." + to.filename().string() + ".kopie~");
        fs::remove(temporary, error);
        Status ok = write(from, temporary);
        if (ok)
            ok = m_env.rename(temporary.string(), to.string());
        if (!ok) {
            fs::remove(temporary, error);
            return ok;
        }
        return compare(from, to);
    }

private:
    Status write(const fs::path& from, const fs::path& temporary)
    {
        auto in = File::open(m_env, from.string(), File::Mode::ReadOnly);
        if (!in)
            return in.error();
        auto out = File::open(m_env, temporary.string(), File::Mode::CreateNew);
        if (!out)
            return out.error();
        // The offset moves on by a whole chunk, so a shorter read counts as the last piece; the
        // next read then gives 0 and ends the loop. An empty source ends it at once and gives an
        // empty copy.
        for (std::uint64_t offset = 0;; offset += kChunk) {
            auto read = in->readAt(offset, m_left.data(), kChunk);
            if (!read)
                return read.error();
            if (*read == 0)
                break;
            if (Status ok = out->writeAt(offset, m_left.data(), *read); !ok)
                return ok;
        }
        // Synced before copy renames it, so that the final name does not come to stand for data
        // not yet on disk.
        return out->sync();
    }

    Status compare(const fs::path& a, const fs::path& b)
    {
        auto first = File::open(m_env, a.string(), File::Mode::ReadOnly);
        auto second = File::open(m_env, b.string(), File::Mode::ReadOnly);
        if (!first)
            return first.error();
        if (!second)
            return second.error();
        const auto size = first->size();
        const auto otherSize = second->size();
        if (!size || !otherSize || *size != *otherSize)
            return platform::makeError(platform::ErrorCode::IoError, "copy differs in size", b.string());
        for (std::uint64_t offset = 0; offset < *size; offset += kChunk) {
            // The last piece may be short: of 2,621,440 bytes the loop compares 1,048,576 twice
            // and then 524,288. The comparison stops at `want`, since the rest of the buffers
            // still holds older bytes.
            const std::size_t want = std::size_t(std::min<std::uint64_t>(kChunk, *size - offset));
            if (Status ok = first->readExact(offset, m_left.data(), want, "copy source"); !ok)
                return ok;
            if (Status ok = second->readExact(offset, m_right.data(), want, "copy"); !ok)
                return ok;
            if (!std::equal(m_left.begin(), m_left.begin() + std::ptrdiff_t(want), m_right.begin()))
                return platform::makeError(platform::ErrorCode::IoError, "copy differs in content", b.string());
        }
        return platform::success();
    }

    platform::dbf::Env& m_env;
    std::vector<char> m_left;
    std::vector<char> m_right;
};

// The table opened shared with its file locked, so that no station writes it; nullopt when a lock
// could not be had. A file that is no readable table needs no lock: it is copied as it stands.
std::optional<std::unique_ptr<platform::dbf::Table>> lockedTable(const fs::path& file)
{
    auto table = platform::dbf::Table::open(file.string());
    // Three results are possible: nullopt for a table that is locked, a null pointer for a file
    // that needs no lock, and an open table that holds its lock. The caller therefore tests
    // has_value and not the pointer.
    if (!table)
        return table.error().code == platform::ErrorCode::Locked ? std::nullopt
                                                                 : std::optional(std::unique_ptr<platform::dbf::Table>());
    for (int attempt = 1;; ++attempt) {
        if ((*table)->lockFile().ok())
            return std::move(*table);
        if (attempt == db::RetryPause::kTries)
            return std::nullopt;
        db::RetryPause::wait();
    }
}

} // namespace

std::vector<fs::path> FolderCopy::plainFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && !it->path().filename().string().starts_with('.'))
            files.push_back(it->path());
    // The directory gives no fixed order; sorting makes the progress and the result lists
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::uint64_t FolderCopy::plainFilesSize(const fs::path& folder)
{
    std::uint64_t total = 0;
    std::error_code error;
    for (const fs::path& file : plainFiles(folder)) {
        const auto size = fs::file_size(file, error);
        // file_size returns the largest possible number on an error, so such a file adds 0
        // instead.
        total += error ? 0 : size;
    }
    return total;
}

Status FolderCopy::copyFile(const fs::path& from, const fs::path& to)
{
    FileCopier copier(platform::dbf::Env::chosen(nullptr));
    return copier.copy(from, to);
}

FolderCopy::Outcome FolderCopy::run(const fs::path& source, const fs::path& destination)
{
    const std::vector<fs::path> files = plainFiles(source);
    std::vector<bool> done(files.size(), false);
    Outcome outcome;
    dlgLaufbalken progress;
    progress.NextStep(1);
    progress.Count(std::uint32_t(files.size()));
    progress.EnableCancel(false);
    progress.Caption(QStringLiteral("Kopiervorgang läuft."));
    progress.Show();
    std::uint32_t number = 0;
    platform::dbf::Env& env = platform::dbf::Env::chosen(nullptr);
    FileCopier copier(env);
    const auto copyOne = [&](std::size_t i, bool safeToRead) {
        // Marked before the copy, so that a failed file is not tried again by the last loop.
        done[i] = true;
        const QString name = QString::fromStdString(files[i].filename().string());
        const bool ok = safeToRead && copier.copy(files[i], destination / files[i].filename()).ok();
        (ok ? outcome.copied : outcome.failed) << name;
        ++number;
        progress.Update(number, QStringLiteral("Aktuelle Nr. %1").arg(number));
    };
    // Tables first, each with its index and memo file under its lock; then every other file.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!hasExtension(files[i], ".dbf"))
            continue;
        // Lives until the end of this pass, so the lock covers the index and memo file too.
        // Without the lock they are listed as failed together with the table and are not read.
        const auto table = writtenByStations(files[i]) ? lockedTable(files[i])
                                                       : std::optional(std::unique_ptr<platform::dbf::Table>());
        copyOne(i, table.has_value());
        for (std::size_t j = 0; j < files.size(); ++j)
            if (!done[j] && sameStem(files[i], files[j]) && (hasExtension(files[j], ".cdx") || hasExtension(files[j], ".fpt")))
                copyOne(j, table.has_value());
    }
    // Also takes index and memo files that have no table of their name.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!done[i])
            copyOne(i, true);
    // The new names last only once the folder itself is on disk.
    if (!env.syncFolderOf((destination / ".").string()).ok()) {
        // Copies whose names might not last are reported as failed, so a caller that tests
        // `failed` does not go on to erase the originals.
        outcome.failed += outcome.copied;
        outcome.copied.clear();
    }
    progress.EndDialog();
    return outcome;
}
