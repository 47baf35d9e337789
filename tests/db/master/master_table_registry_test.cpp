/*
 * Holds the list of master tables against the documented structures and the general rules for
 * schemas, and checks that its names do not clash with those of the system tables.
 */
#include "db/master/master_table_registry.h"

#include "db/base/table_registry.h"
#include "master_table_expectations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(MasterTables, ListEveryDocumentedTableWithItsFilesFieldsAndTags)
{
    dbtest::expectTables(dbtest::expectedMasterTables(), db::masterTables());
}

TEST(MasterTables, AreWellFormed)
{
    dbtest::expectWellFormed(db::masterTables());
}

TEST(MasterTables, ShareNoTableOrFileNameWithTheSystemTables)
{
    std::set<std::string> names;
    for (const auto* list : {&db::systemTables(), &db::masterTables()})
        for (const db::TableSchema* s : *list) {
            EXPECT_TRUE(names.insert(s->table).second) << s->table;
            // The prefix keeps file names apart from table names, since both go into one set.
            EXPECT_TRUE(names.insert("file " + dbtest::upperName(s->fileName)).second) << s->fileName;
        }
}

} // namespace
