// The start-up's look at every table of the data folder, before the table check creates the
// missing ones: each damage that the cheap checks find (table_quick_check.h) is named in German in
// a box with the table and what is wrong, the repair that exists is offered (a new index; for a
// table file left empty, making it anew, never without saying that its records are gone), and
// the damage is written to the error log.
#pragma once

#include "db/base/checkregistry.h"

#include <QString>

namespace db {

class TableStartCheck {
public:
    // Looks at the tables of the database list in `folder` (which ends with a separator), with
    // the structures of their check methods in `registry`. False when the start is to end: the
    // user keeps an emptied table to bring it back from a backup.
    static bool run(const QString& folder, const CheckRegistry& registry = CheckRegistry::standard());
};

} // namespace db
