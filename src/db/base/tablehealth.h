// Whether a table of the data folder can be used: its DBF, memo file and compound index open and
// read without fault. The start-up looks at the system tables with it before it writes to them, so
// that a damaged file is named as damaged instead of failing later under another message.
#pragma once

#include "db/base/table_damage.h"

#include <QString>
#include <optional>

namespace db {

class TableHealth {
public:
    // The first fault of folder + base name + ".DBF" (found without regard to case) with its memo
    // and index files; nothing when the table is sound, missing, or held exclusively elsewhere.
    static std::optional<TableDamage> examine(const QString& folder, const QString& baseName);
};

} // namespace db
