// The report table B_REPORT: created and indexed by the check, opened by no table class.
#pragma once

#include "db/base/table_schema.h"

namespace db {

// No class opens the table, so the file name, the index-list entry and the order are empty.
const TableSchema& bReportSchema();

} // namespace db
