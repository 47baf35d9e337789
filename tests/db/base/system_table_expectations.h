// The documented structures of the system tables of the data folder.
#pragma once

#include "table_expectations.h"

namespace dbtest {

const std::vector<ExpectedTable>& expectedSystemTables();

} // namespace dbtest
