// The check methods of the print, header/footer, dunning and letter tables, added to a check
// registry under the names the database list uses for them.
#pragma once

#include "db/base/checkregistry.h"

namespace db {

void registerSettingsTableChecks(CheckRegistry& registry);

} // namespace db
