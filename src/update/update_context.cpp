#include "update/update_context.h"

#include "platform/dbf/file_finder.h"

using platform::dbf::FileFinder;
using platform::dbf::Table;

platform::Result<std::unique_ptr<Table>> UpdateContext::openExclusive(const std::string& path) const
{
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
