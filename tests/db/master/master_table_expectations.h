// The documented structures of the master-data tables.
#pragma once

#include "table_expectations.h"

namespace dbtest {

const std::vector<ExpectedTable>& expectedMasterTables();

} // namespace dbtest
