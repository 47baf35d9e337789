// Making a table's files from its declared structure.
#pragma once

#include "db/base/table_schema.h"
#include "platform/dbf/env.h"
#include "platform/runtime/result.h"

#include <string>

namespace db {

// Creates the DBF (and its FPT when the structure has memo fields) at `path`, marked for a
// structural index when the structure declares tags; the tags themselves come with the index step.
// `env`: the file system (nullptr: the real one).
platform::Status createTableFile(const std::string& path, const TableSchema& schema, platform::dbf::Env* env = nullptr);

} // namespace db
