#include "db/base/checkregistry.h"

#include "db/base/dbfpruef.h"

namespace db {

void CheckRegistry::add(const QString& table, CheckMethod method)
{
    for (Entry& entry : m_entries) {
        if (entry.name.compare(table, Qt::CaseInsensitive) == 0) {
            entry.method = std::move(method);
            return;
        }
    }
    m_entries.push_back(Entry{table, std::move(method)});
}

void CheckRegistry::addTable(const QString& table, const TableSchema& schema)
{
    add(table, [&schema](DBFPRUEF& check, bool reindex, bool pack) { check.CheckTable(schema, reindex, pack); });
}

const CheckMethod* CheckRegistry::find(const QString& name) const
{
    for (const Entry& entry : m_entries) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry.method;
    }
    return nullptr;
}

CheckRegistry& CheckRegistry::standard()
{
    static CheckRegistry registry;
    return registry;
}

} // namespace db
