/*
 * Runs the shell's commands for reindexing and packing all tables against an installed data folder
 * and reads the effect from the number of salutation records. SetUp counts the shipped records and
 * then adds two, one of them deleted, so that a pack shows as exactly one record fewer.
 * StationSlot objects stand for logged-in stations: with one held, packing goes ahead after the
 * question; with a second, both commands are refused.
 */
#include "db/base/checkregistry.h"
#include "db/base/stationslot.h"
#include "db/database/database.h"
#include "db/master/dbanrede.h"
#include "shell/winshell.h"

#include "installed_data_folder.h"
#include "scripted_message_service.h"
#include "util/global_store.h"

#include <gtest/gtest.h>

using platform::gui::MessageAnswer;
using platform::runtime::Value;
using telv::test::InstalledDataFolder;
using telv::test::ScriptedMessageService;

namespace {

const char* const kQuestion = "Möchten Sie wirklich alle Datenbanken reorganisieren? ";
const char* const kRefusal =
    "Es sind mehrere Personen angemeldet die Aktion kann nur bei einer Person durchgeführt werden!";

// Beside the shipped salutations, one live and one deleted record.
void salutationsWithADeletedOne()
{
    // An ASSERT that fails leaves only this helper, which has to return void for it; the calling
    // SetUp goes on.
    dbAnrede table;
    for (const char* text : {"Herr", "Frau"}) {
        ASSERT_TRUE(table.append());
        ASSERT_FALSE(table.FIELDPUT(QStringLiteral("A_ANREDE"), QString::fromUtf8(text)).isNil());
        ASSERT_TRUE(table.Commit());
    }
    // Hits the record appended last, Frau.
    ASSERT_TRUE(table.DELETE());
    table.Close();
}

std::uint32_t salutationRecords()
{
    dbAnrede table;
    const std::uint32_t count = table.RECCOUNT();
    table.Close();
    return count;
}

class DataMaintenance : public ::testing::Test {
protected:
    void SetUp() override
    {
        SETGLOBAL("DBF", Value::text(m_folder.data().withSeparator()));
        db::registerTableChecks(db::CheckRegistry::standard());
        m_shipped = salutationRecords();
        salutationsWithADeletedOne();
    }
    void TearDown() override { AXITGLOBAL(); }

    InstalledDataFolder m_folder;
    std::uint32_t m_shipped = 0;
};

} // namespace

TEST_F(DataMaintenance, ReorganisingAsksFirstAndPacksEveryTableOnYes)
{
    StationSlot own;
    WINSHELL shell;
    ScriptedMessageService messages;
    messages.expectBox(" A C H T U N G ! ", kQuestion, MessageAnswer::No);
    ASSERT_TRUE(shell.runCommand("DBF_REO_ALLE"));
    // RECCOUNT includes deleted records: with 3 shipped, 5 remain after No and 4 after Yes, when
    // the pack drops the deleted one.
    EXPECT_EQ(salutationRecords(), m_shipped + 2);

    messages.expectBox(" A C H T U N G ! ", kQuestion, MessageAnswer::Yes);
    ASSERT_TRUE(shell.runCommand("DBF_REO_ALLE"));
    EXPECT_EQ(salutationRecords(), m_shipped + 1);
}

TEST_F(DataMaintenance, AnotherStationLoggedInRefusesBothCommands)
{
    StationSlot own;
    StationSlot other;
    // Makes sure the second slot was really obtained; without it there would be no ground for the
    // refusal.
    ASSERT_TRUE(other.taken());
    WINSHELL shell;
    ScriptedMessageService messages;
    for (const char* command : {"DBF_INDEX_ALLE", "DBF_REO_ALLE"}) {
        messages.expectBox("Hinweis", kRefusal);
        ASSERT_TRUE(shell.runCommand(command));
    }
    EXPECT_EQ(salutationRecords(), m_shipped + 2);
}
