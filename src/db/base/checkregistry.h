// The fixed list of the table check's per-table methods, found by the table names that the
// database list holds. A name read from a data file only ever selects one of these methods.
#pragma once

#include "db/base/table_schema.h"

#include <QString>
#include <functional>
#include <vector>

class DBFPRUEF;

namespace db {

// A per-table check method: (the check, re-index, pack).
using CheckMethod = std::function<void(DBFPRUEF&, bool, bool)>;

class CheckRegistry {
public:
    // Adds the method of `table`, which checks the table of `schema` (when given); a name
    // registered before (in any case) is replaced.
    void add(const QString& table, CheckMethod method, const TableSchema* schema = nullptr);
    // Adds the usual check of a table under `table`: create, pack and index from its schema.
    void addTable(const QString& table, const TableSchema& schema);
    // The method registered under `name` without regard to case, or nullptr.
    const CheckMethod* find(const QString& name) const;
    // The structure of the table checked under `name` without regard to case, or nullptr.
    const TableSchema* schemaOf(const QString& name) const;

    // The process-wide registry that every table library adds its methods to at start-up.
    static CheckRegistry& standard();

private:
    struct Entry {
        QString name;
        CheckMethod method;
        const TableSchema* schema = nullptr;
    };
    const Entry* entry(const QString& name) const;
    std::vector<Entry> m_entries;
};

} // namespace db
