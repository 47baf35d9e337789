// The cheap look at a table that every start takes at every table of the data folder: the header
// against the file's size, the field list, the memo file, and the index file present and belonging
// to the table. Reads headers and the index directory only, never the records.
#pragma once

#include "db/base/table_damage.h"
#include "db/base/table_schema.h"
#include "platform/dbf/env.h"

#include <optional>
#include <string>

namespace db {

class TableQuickCheck {
public:
    // The first damage of the table at `dbfPath` with its memo and index files; nothing when they
    // are sound, or when another station holds the table or its index so that they cannot be
    // looked at now. With `schema`: its fields must be in the field list with their types, and
    // its tags in the index file with their keys. `env`: the file system (nullptr: the real one).
    static std::optional<TableDamage> examine(const std::string& dbfPath, const TableSchema* schema,
                                              platform::dbf::Env* env = nullptr);
};

} // namespace db
