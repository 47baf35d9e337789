// A data folder whose database list names the master tables, checked with their registered methods.
#pragma once

#include "db/base/checkregistry.h"
#include "db/base/dbgrundserver.h"
#include "table_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace telv::test {

// One record of a table made by another program: character fields by name and their texts.
using ForeignRecord = std::vector<std::pair<std::string, std::string>>;

class MasterFixture : public TableFixture {
protected:
    MasterFixture();

    // Writes the database list with `names` (replacing one there) and runs the check over it.
    void runCheck(const std::vector<std::string>& names, bool reindex = false, bool pack = false);
    // Creates the master tables the check makes, each with its tags.
    void checkMasterTables();
    // Writes `name` as another program would: the schema's fields, the records, and a compound index
    // of the same base name with `tags` when there are any.
    void writeForeignTable(const db::TableSchema& schema, const std::string& name,
                           const std::vector<ForeignRecord>& records, const std::vector<db::TagSpec>& tags);
    // Appends one record and writes the fields of `values` (name, value) in one locked write.
    static void appendRecord(DBGRUNDSERVER& table,
                             const std::vector<std::pair<const char*, platform::dataserver::FieldValue>>& values);

    // Runs `work` in `count` processes at once, each a station that retries every refused lock
    // after a real pause and answers every retry question with yes; true when each returned true.
    static bool inStations(int count, const std::function<bool(int station)>& work);

    db::CheckRegistry m_registry;
};

// The tables the check creates, as the database list names them.
extern const std::vector<std::string> kCheckedMasterTables;

} // namespace telv::test
