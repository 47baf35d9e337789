/*
 * Checks IsOpenDBF against real files in a temporary folder: a table held open counts as in use, a
 * closed one as free, and a missing one as in use after a message box.
 */
#include "util/is_open_dbf.h"

#include "platform/dbf/table.h"
#include "scripted_message_service.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

using platform::dbf::Table;

TEST(IsOpenDBF, MissingTableIsReportedAndCountsAsInUse)
{
    telv::test::TempDataFolder dir;
    telv::test::ScriptedMessageService messages;
    const std::string name = dir.path().string() + "/MWST";
    messages.expectBox("INFO!", QString::fromStdString("Datenbank " + name + ".DBF nicht vorhanden"));
    EXPECT_TRUE(IsOpenDBF(name));
}

TEST(IsOpenDBF, OpenTableIsInUseAndClosedTableIsFree)
{
    telv::test::TempDataFolder dir;
    telv::test::ScriptedMessageService messages;
    ASSERT_TRUE(Table::create(dir.file("mwst.dbf").string(), {{"M_MWST", 'N', 7, 3}}).ok());
    const std::string name = dir.path().string() + "/MWST";
    EXPECT_FALSE(IsOpenDBF(name));
    {
        // The table object lives only in this block. Its end closes the table, which is what lets
        // the same question be answered with false below.
        auto table = Table::open(dir.file("mwst.dbf").string());
        ASSERT_TRUE(table.ok());
        EXPECT_TRUE(IsOpenDBF(name));
    }
    EXPECT_FALSE(IsOpenDBF(name));
}
