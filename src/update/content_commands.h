// The commands that change the contents of tables without changing their structure: copying values
// from one table into another, setting a field where a condition holds, emptying fields, records or
// a whole table. Each opens its tables for itself alone and gives back true when done or when a
// table is missing.
#pragma once

#include "update/update_context.h"

#include "platform/runtime/value.h"

namespace update {

using platform::runtime::Value;

bool COPY_CONTENT(const UpdateContext& context, const Value& tables, const Value& copies);
// Copies one entry's values from the current source record into the current target record; false
// when the target record cannot be locked or a write fails.
bool COPY_CONTENT_ENTRY(platform::dbf::Table& source, platform::dbf::Table& target, const Value& entry);
bool SET_FLD(const UpdateContext& context, const std::string& table, const Value& assignments);
bool DEL_CONTENT(const UpdateContext& context, const std::string& table, const Value& deletions);

} // namespace update
