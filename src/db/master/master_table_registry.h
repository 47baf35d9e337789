// The master-data tables, each listed once through its generated class's structure.
#pragma once

#include "db/base/table_schema.h"

#include <vector>

namespace db {

const std::vector<const TableSchema*>& masterTables();

} // namespace db
