// The check methods of the master-data tables, added to a check registry under the names the
// database list uses for them. Holidays and DATANORM articles have none: the system never creates,
// packs or indexes their files.
#pragma once

#include "db/base/checkregistry.h"

namespace db {

void registerMasterTableChecks(CheckRegistry& registry);

} // namespace db
