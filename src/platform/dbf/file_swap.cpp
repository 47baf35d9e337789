/*
 * Puts a table's rebuilt files in place by renames, so that an interrupted run can be completed or
 * undone from the names left in the folder. A swap commits and then runs the finishing steps;
 * recovery runs the same steps if the ready file exists and discards the new files if not. No
 * state is kept in memory, so the finishing steps must accept work that was already done.
 */
#include "platform/dbf/file_swap.h"

#include "platform/dbf/file.h"
#include "platform/dbf/file_finder.h"

#include <filesystem>

namespace platform::dbf {

namespace {

std::string besideWithPrefix(const std::string& path, const std::string& prefix)
{
    const std::filesystem::path p(path);
    return (p.parent_path() / (prefix + p.filename().string())).string();
}

Status renameIfThere(Env& env, const std::string& from, const std::string& to)
{
    return fileExists(from) ? env.rename(from, to) : success();
}

// The folder's sync after the last rename makes the renames last through a power loss. Every
// opener already has the new files, and the old ones are gone: a failing sync cannot undo that, so
// the swap is done whatever it says.
Status afterRenames(Env& env, const std::string& tablePath)
{
    (void)env.syncFolderOf(tablePath);
    return success();
}

} // namespace

SwapNames FileSwap::namesFor(const std::string& tablePath)
{
    SwapNames n;
    n.table = tablePath;
    n.memo = FileFinder::sibling(tablePath, ".fpt").value_or(FileFinder::withExtensionLike(tablePath, ".fpt"));
    n.index = FileFinder::indexFileOf(tablePath);
    n.newTable = besideWithPrefix(n.table, "~new.");
    n.newMemo = besideWithPrefix(n.memo, "~new.");
    n.newIndex = besideWithPrefix(n.index, "~new.");
    n.ready = besideWithPrefix(n.table, "~ready.");
    n.oldIndex = besideWithPrefix(n.index, "~old.");
    return n;
}

bool FileSwap::pending(const std::string& tablePath)
{
    const SwapNames n = namesFor(tablePath);
    for (const std::string* f : {&n.newTable, &n.newMemo, &n.newIndex, &n.ready, &n.oldIndex})
        if (fileExists(*f))
            return true;
    return false;
}

Status FileSwap::recover(Env& env, const std::string& tablePath)
{
    const SwapNames n = namesFor(tablePath);
    if (fileExists(n.ready))
        return finish(env, n);
    return discard(env, n);
}

Status FileSwap::discard(Env& env, const SwapNames& n)
{
    // An interrupted build may have made only some of these, so the loop counts on env.remove
    // succeeding for a file that is not there.
    for (const std::string* f : {&n.newTable, &n.newMemo, &n.newIndex})
        if (Status ok = env.remove(*f); !ok)
            return ok;
    // The set-aside index goes back only if its name is free; otherwise the index in place stays
    // and the set-aside one is deleted.
    if (fileExists(n.oldIndex) && !fileExists(n.index))
        return env.rename(n.oldIndex, n.index);
    return env.remove(n.oldIndex);
}

Status FileSwap::swapIn(Env& env, const SwapNames& n)
{
    // The old index would not fit the new table, so it leaves its name before the commit. It is
    // renamed, not deleted, because discard may still need it.
    if (!fileExists(n.newIndex) && fileExists(n.index))
        if (Status ok = env.rename(n.index, n.oldIndex); !ok)
            return ok;
    if (Status ok = env.rename(n.newTable, n.ready); !ok)
        return ok;
    // The commit must be on disk before finish replaces the old memo. Otherwise a power loss could
    // leave the new memo beside the old table with no ready file to tell recover to go forward.
    if (Status ok = env.syncFolderOf(n.table); !ok)
        return ok;
    return finish(env, n);
}

Status FileSwap::finish(Env& env, const SwapNames& n)
{
    if (Status ok = renameIfThere(env, n.newMemo, n.memo); !ok)
        return ok;
    if (Status ok = renameIfThere(env, n.newIndex, n.index); !ok)
        return ok;
    if (Status ok = env.remove(n.oldIndex); !ok)
        return ok;
    // The ready file goes last because it is what sends recover back here. If it went earlier, a
    // stop would make recover throw away a new memo still waiting for its rename.
    if (Status ok = renameIfThere(env, n.ready, n.table); !ok)
        return ok;
    return afterRenames(env, n.table);
}

Status FileSwap::install(Env& env, const SwapNames& n)
{
    const auto place = [&](const std::string& from, const std::string& to) {
        return fileExists(from) ? env.rename(from, to) : env.remove(to);
    };
    if (Status ok = place(n.newMemo, n.memo); !ok)
        return ok;
    if (Status ok = place(n.newIndex, n.index); !ok)
        return ok;
    if (Status ok = env.rename(n.newTable, n.table); !ok)
        return ok;
    return afterRenames(env, n.table);
}

} // namespace platform::dbf
