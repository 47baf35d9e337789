#include "update/update_context.h"

#include "platform/dbf/file_finder.h"
#include "platform/dbf/file_swap.h"

using platform::dbf::FileFinder;
using platform::dbf::Table;

platform::Result<std::unique_ptr<Table>> UpdateContext::openExclusive(const std::string& path) const
{
    // A pack, zap or bulk append that fails can leave its new files beside the table.
    const platform::dbf::SwapNames swap = platform::dbf::FileSwap::namesFor(path);
    for (const std::string* stray : {&swap.newTable, &swap.newMemo, &swap.newIndex, &swap.ready, &swap.oldIndex})
        journal.created(*stray);
    platform::dbf::OpenOptions options;
    options.exclusive = true;
    options.deletedHidden = true;
    options.env = &env();
    return Table::open(path, options);
}

platform::Status UpdateContext::preserveTable(const std::string& path) const
{
    if (platform::Status kept = journal.preserve(path); !kept)
        return kept;
    for (const char* extension : {".fpt", ".cdx"})
        if (const auto sibling = FileFinder::sibling(path, extension))
            if (platform::Status kept = journal.preserve(*sibling); !kept)
                return kept;
    return platform::success();
}
