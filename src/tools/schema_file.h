// The SCHEMA file of "dbftool create": one field per line "NAME TYPE LEN DEC", and index tags as
// "TAG NAME EXPR [DESCENDING] [UNIQUE] [FOR EXPR]". Blank lines are skipped.
#pragma once

#include "platform/dbf/dbf_header.h"
#include "platform/dbf/table_index.h"
#include "platform/runtime/result.h"

#include <string>
#include <vector>

namespace tools {

struct SchemaFile {
    std::vector<platform::dbf::FieldDef> fields;
    std::vector<platform::dbf::TagDefinition> tags;

    // Errors name the line number.
    static platform::Result<SchemaFile> parse(const std::string& text);
};

} // namespace tools
