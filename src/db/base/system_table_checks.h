// The check methods of the system tables, added to a check registry under the names the database
// list uses for them.
#pragma once

#include "db/base/checkregistry.h"

namespace db {

void registerSystemTableChecks(CheckRegistry& registry);

} // namespace db
