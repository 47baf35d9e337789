/*
 * Translates a declared structure into the driver's field definitions and options, lets the driver
 * create the files and passes its status on unchanged.
 */
#include "db/base/table_file.h"

#include "platform/dbf/table.h"

#include <vector>

namespace db {

platform::Status createTableFile(const std::string& path, const TableSchema& schema, platform::dbf::Env* env)
{
    std::vector<platform::dbf::FieldDef> fields;
    fields.reserve(schema.fields.size());
    // The definitions keep the order in which the structure declares its fields.
    for (const FieldSpec& field : schema.fields)
        fields.push_back(platform::dbf::FieldDef{field.name, field.type, field.length, field.decimals});
    platform::dbf::CreateOptions options;
    options.structuralIndex = !schema.tags.empty();
    options.env = env;
    return platform::dbf::Table::create(path, fields, options);
}

} // namespace db
