/*
 * Replaces a table and its memo file by renames, with the files present on disk as the only state.
 * The "~ready." name is the turning point: before it exists the new files can be thrown away,
 * afterwards the swap has to be completed. swapIn() and recover() share finish() for that last
 * part.
 */
#include "platform/dbf/pack_swap.h"

#include "platform/dbf/file.h"
#include "platform/dbf/file_finder.h"

#include <filesystem>

namespace platform::dbf {

namespace {

// Stays in the table's folder, so the later renames never cross file systems.
std::string besideWithPrefix(const std::string& path, const std::string& prefix)
{
    const std::filesystem::path p(path);
    return (p.parent_path() / (prefix + p.filename().string())).string();
}

std::string memoPathOf(const std::string& tablePath)
{
    if (auto found = FileFinder::sibling(tablePath, ".fpt"))
        return *found;
    return FileFinder::withExtensionLike(tablePath, ".fpt");
}

} // namespace

PackFiles PackSwap::filesFor(const std::string& tablePath)
{
    const std::string table = besideWithPrefix(tablePath, "~pack.");
    return {table, FileFinder::withExtensionLike(table, ".fpt"), besideWithPrefix(tablePath, "~ready.")};
}

bool PackSwap::pending(const std::string& tablePath)
{
    const PackFiles files = filesFor(tablePath);
    return fileExists(files.table) || fileExists(files.memo) || fileExists(files.ready);
}

Status PackSwap::recover(const std::string& tablePath)
{
    const PackFiles files = filesFor(tablePath);
    // finish() moves the memo first, so a missing temp memo means that it is already in place or
    // that the table has none; the empty path skips that step.
    if (fileExists(files.ready))
        return finish(files, tablePath, fileExists(files.memo) ? memoPathOf(tablePath) : std::string());
    return discard(tablePath);
}

Status PackSwap::swapIn(const std::string& tablePath, const std::string& memoPath)
{
    const PackFiles files = filesFor(tablePath);
    if (Status ok = renameFile(files.table, files.ready); !ok)
        return ok;
    // The new name must be on disk before finish() replaces the memo file.
    if (Status ok = syncDirectoryOf(tablePath); !ok)
        return ok;
    return finish(files, tablePath, memoPath);
}

Status PackSwap::finish(const PackFiles& files, const std::string& tablePath, const std::string& memoPath)
{
    if (!memoPath.empty())
        if (Status ok = renameFile(files.memo, memoPath); !ok)
            return ok;
    // Goes last, since it removes the marker: if it fails, the next recover() tries again.
    if (Status ok = renameFile(files.ready, tablePath); !ok)
        return ok;
    return syncDirectoryOf(tablePath);
}

// Must not run while a "~ready." file exists, because the temp memo may be its other half.
Status PackSwap::discard(const std::string& tablePath)
{
    const PackFiles files = filesFor(tablePath);
    for (const std::string& f : {files.table, files.memo})
        if (fileExists(f))
            if (Status ok = removeFile(f); !ok)
                return ok;
    return success();
}

} // namespace platform::dbf
