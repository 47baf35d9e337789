// The commands on whole files: copying files of the old data folder into the current one by masks
// less exclusions, deleting named files of the current folder, emptying named tables.
#pragma once

#include "update/update_context.h"

#include "platform/runtime/value.h"

namespace update {

using platform::runtime::Value;

bool COPY_FILES(const UpdateContext& context, const std::string& oldFolder, const Value& masks, const Value& exclusions);
bool DEL_FILES(const UpdateContext& context, const Value& names);
bool ZAP_FILES(const UpdateContext& context, const Value& tables);

} // namespace update
