/*
 * Holds the registered system tables against their documented structures and against the rules for
 * a well-formed schema.
 */
#include "db/base/table_registry.h"

#include "system_table_expectations.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemTables, ListEveryDocumentedTableWithItsFilesFieldsAndTags)
{
    dbtest::expectTables(dbtest::expectedSystemTables(), db::systemTables());
}

TEST(SystemTables, AreWellFormed)
{
    dbtest::expectWellFormed(db::systemTables());
}

} // namespace
