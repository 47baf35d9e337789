/*
 * Compares the registered settings tables with the documented structures and separately checks
 * that the registered schemas are well formed.
 */
#include "db/settings/settings_table_registry.h"

#include "settings_table_expectations.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsTables, ListEveryDocumentedTableWithItsFilesFieldsAndTags)
{
    dbtest::expectTables(dbtest::expectedSettingsTables(), db::settingsTables());
}

TEST(SettingsTables, AreWellFormed)
{
    dbtest::expectWellFormed(db::settingsTables());
}

} // namespace
