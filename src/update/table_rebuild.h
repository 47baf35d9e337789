// The rebuild of a table with another list of fields: a new table is made beside the old one under
// a temporary name, the live records are copied into it (renamed fields keep their values, changed
// types are converted), and it is put in place of the old files. Every conversion is decided before
// the first record is copied; a change that cannot be carried out is refused with one message per
// field, and the old table stays as it was.
#pragma once

#include "update/update_context.h"

#include "platform/runtime/value.h"

#include <optional>
#include <string>
#include <vector>

namespace update {

// One field of the structure list: name, type letter, length, decimals, alias, and the field of the
// old table whose values it receives (none for an added field).
struct StructureField {
    platform::dbf::FieldDef def;
    std::string alias;
    std::optional<std::size_t> source;
};
using StructureList = std::vector<StructureField>;

// The structure edits; each changes the list it is given.
void ADD_FLD(StructureList& structure, const platform::runtime::Value& fields);
void DEL_FLD(StructureList& structure, const platform::runtime::Value& entries);
void REN_FLD(StructureList& structure, const platform::runtime::Value& pairs);
// Sets the new definitions; `converted` receives the positions (0-based) of the fields whose values
// need more than a copy by name, in the order the changes name them. True when none does.
bool CHG_STRUCT(StructureList& structure, const platform::runtime::Value& changes, std::vector<std::size_t>& converted);

// Rebuilds folder + table with the edit of `command` ("ADD_FLD", "DEL_FLD", "REN_FLD" or
// "CHG_STRUCT"). True when done or when the table does not exist.
bool CHANGESTRUCT(const UpdateContext& context, const std::string& command, const std::string& table,
                  const platform::runtime::Value& entries);

} // namespace update
