#include "db/base/table_registry.h"

#include "system_table_expectations.h"

#include <gtest/gtest.h>

namespace {

using dbtest::ExpectedTable;

class SystemTable : public testing::TestWithParam<ExpectedTable> {};

TEST_P(SystemTable, HasTheDocumentedFilesFieldsAndTags)
{
    dbtest::expectSchemaMatches(GetParam(), db::systemTables());
}

INSTANTIATE_TEST_SUITE_P(All, SystemTable, testing::ValuesIn(dbtest::expectedSystemTables()),
                         [](const testing::TestParamInfo<ExpectedTable>& info) { return info.param.table; });

TEST(SystemTables, ListEveryDocumentedTableOnce)
{
    dbtest::expectSameTables(dbtest::expectedSystemTables(), db::systemTables());
}

TEST(SystemTables, AreWellFormed)
{
    dbtest::expectWellFormed(db::systemTables());
}

} // namespace
