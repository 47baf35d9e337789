// The check methods of the document tables, added to a check registry under the names the
// database list uses for them.
#pragma once

#include "db/base/checkregistry.h"

namespace db {

void registerDocumentTableChecks(CheckRegistry& registry);

} // namespace db
