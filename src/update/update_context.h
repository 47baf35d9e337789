// What every update command works with: the current data folder, the journal that can put the
// folder back, and the owner that shows the progress.
#pragma once

#include "update/takeover_journal.h"
#include "update/update_owner.h"

#include "platform/dbf/table.h"

#include <memory>
#include <string>

struct UpdateContext {
    std::string folder;  // the current data folder, ending with a separator
    TakeoverJournal& journal;
    UpdateOwner& owner;

    platform::dbf::Env& env() const { return journal.env(); }

    // Opens a table of the folder for itself alone, deleted records hidden, in record order.
    // InvalidArgument when the table, its memo or its index is not a regular file (a link would be
    // written through to wherever it points).
    platform::Result<std::unique_ptr<platform::dbf::Table>> openExclusive(const std::string& path) const;
    // Notes the table's files (table, memo, index) in the journal before they are changed in place;
    // refused like openExclusive.
    platform::Status preserveTable(const std::string& path) const;
};
