// Print, header/footer, dunning and letter tables of this folder.
#pragma once

#include <vector>

#include "db/base/table_schema.h"

namespace db {

// Includes B_REPORT, which the check keeps although no table class opens it (empty file name).
const std::vector<const TableSchema*>& settingsTables();

} // namespace db
