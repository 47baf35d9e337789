// Master-data tables of this folder: VAT rates, stock, serial numbers, holidays, DATANORM articles.
#pragma once

#include <vector>

#include "db/base/table_schema.h"

namespace db {

// FEIER and DATANORM come with the data folder: the check never creates them, so their create
// name is empty.
std::vector<const TableSchema*> masterTables2();

} // namespace db
