// Table tests on the system tables: a data folder with tables made from their structures, and a
// second process that runs a piece of code in the same data folder.
#pragma once

#include "db/base/table_schema.h"
#include "table_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace telv::test {

class SystemTableFixture : public TableFixture {
protected:
    // Creates the table under the name its hand-written class opens, with `records` blank records.
    void createFromSchema(const db::TableSchema& schema, int records = 0);
    // Writes the database list with one record per name.
    void writeDatabaseList(const std::vector<std::string>& names);

    // Runs `work` in a child process. In it every retry question is answered "Yes" and a retry
    // pauses a millisecond. The child's exit status: `work`'s result (0 for success).
    pid_t startProcess(const std::function<int()>& work);
    // The exit status of a child started above; -1 when it did not exit normally.
    static int finish(pid_t child);
};

} // namespace telv::test
