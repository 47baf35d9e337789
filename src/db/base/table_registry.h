// The system tables of the data folder, each listed once through its generated class's structure.
#pragma once

#include "db/base/table_schema.h"

#include <vector>

namespace db {

const std::vector<const TableSchema*>& systemTables();

} // namespace db
