// The master-data tables, each listed once through its generated class's structure. FEIER and
// DATANORM come with the data folder: the check never creates them, so their create name is empty.
#pragma once

#include "db/base/table_schema.h"

#include <vector>

namespace db {

const std::vector<const TableSchema*>& masterTables();

} // namespace db
