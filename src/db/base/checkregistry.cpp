/*
 * Keeps a list of tables, each with the method that checks it and, where given, its schema. Names
 * are compared without regard to case, both when adding and when looking up.
 */
#include "db/base/checkregistry.h"

#include "db/base/dbfpruef.h"

namespace db {

void CheckRegistry::add(const QString& table, CheckMethod method, const TableSchema* schema)
{
    // A table added again replaces its method and schema in place, so a name occurs once and keeps
    // its first spelling.
    for (Entry& entry : m_entries) {
        if (entry.name.compare(table, Qt::CaseInsensitive) == 0) {
            entry.method = std::move(method);
            entry.schema = schema;
            return;
        }
    }
    m_entries.push_back(Entry{table, std::move(method), schema});
}

// Lambda and entry both refer to the schema without copying it, so it must outlive the registry.
void CheckRegistry::addTable(const QString& table, const TableSchema& schema)
{
    add(table, [&schema](DBFPRUEF& check, bool reindex, bool pack) { check.CheckTable(schema, reindex, pack); }, &schema);
}

const CheckRegistry::Entry* CheckRegistry::entry(const QString& name) const
{
    for (const Entry& entry : m_entries) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

const CheckMethod* CheckRegistry::find(const QString& name) const
{
    const Entry* found = entry(name);
    return found ? &found->method : nullptr;
}

// Null means either an unknown table or one added without a schema.
const TableSchema* CheckRegistry::schemaOf(const QString& name) const
{
    const Entry* found = entry(name);
    return found ? found->schema : nullptr;
}

// Created on the first call and shared by all callers.
CheckRegistry& CheckRegistry::standard()
{
    static CheckRegistry registry;
    return registry;
}

} // namespace db
