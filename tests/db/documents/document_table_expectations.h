// The documented structures of the document tables: orders, positions, invoices and their side tables.
#pragma once

#include "table_expectations.h"

namespace dbtest {

const std::vector<ExpectedTable>& expectedDocumentTables();

} // namespace dbtest
