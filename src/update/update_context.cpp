/*
 * Guards the two ways a command touches a table: opening it exclusively, and noting its files in
 * the journal before a change in place. Both first check the table and whatever memo and index
 * exist beside it, and refuse when one is not a regular file. Errors go back to the caller as a
 * status, without a message.
 */
#include "update/update_context.h"

#include "update/update_names.h"

#include "platform/dbf/file_finder.h"
#include "platform/dbf/file_swap.h"

#include <filesystem>
#include <vector>

using platform::dbf::FileFinder;
using platform::dbf::Table;

namespace {

constexpr const char* kSiblings[] = {".fpt", ".cdx"};

// Commands change regular files inside the data folder only.
platform::Status regularTableFiles(const std::string& path)
{
    std::vector<std::string> files{path};
    for (const char* extension : kSiblings)
        if (const auto sibling = FileFinder::sibling(path, extension))
            files.push_back(*sibling);
    std::error_code error;
    // symlink_status looks at the link itself, so a link with a missing target is refused too. A
    // file that does not exist passes here.
    for (const std::string& file : files)
        if (std::filesystem::exists(std::filesystem::symlink_status(file, error)) && !update::isRegularFile(file))
            return platform::makeError(platform::ErrorCode::InvalidArgument, "not a regular file", file);
    return platform::success();
}

} // namespace

platform::Result<std::unique_ptr<Table>> UpdateContext::openExclusive(const std::string& path) const
{
    // A pack, zap or bulk append that fails can leave its new files beside the table.
    const platform::dbf::SwapNames swap = platform::dbf::FileSwap::namesFor(path);
    // Noted before the table is opened, so the journal knows the names whatever happens later.
    for (const std::string* stray : {&swap.newTable, &swap.newMemo, &swap.newIndex, &swap.ready, &swap.oldIndex})
        journal.created(*stray);
    if (platform::Status regular = regularTableFiles(path); !regular)
        return regular.error();
    platform::dbf::OpenOptions options;
    options.exclusive = true;
    options.deletedHidden = true;
    options.env = &env();
    return Table::open(path, options);
}

platform::Status UpdateContext::preserveTable(const std::string& path) const
{
    // All files are checked before the first is preserved: a table refused here adds nothing to
    // the journal.
    if (platform::Status regular = regularTableFiles(path); !regular)
        return regular;
    if (platform::Status kept = journal.preserve(path); !kept)
        return kept;
    for (const char* extension : kSiblings)
        if (const auto sibling = FileFinder::sibling(path, extension))
            if (platform::Status kept = journal.preserve(*sibling); !kept)
                return kept;
    return platform::success();
}
