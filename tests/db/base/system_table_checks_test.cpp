/*
 * Checks which system tables and indexes the table check creates, reindexes or packs. The checks
 * are registered once per test; constructing a DBFPRUEF then runs them for one table, or for those
 * in the database list when given "ALLE". The tests write that list first and afterwards look at
 * the files in the data folder.
 */
#include "db/base/system_table_checks.h"

#include "db/base/dbfpruef.h"
#include "db/base/dbsysevent_vo.h"
#include "db/base/dbtelv_update_vo.h"
#include "db/base/dbuser.h"
#include "platform/dbf/file_finder.h"
#include "system_fixture.h"

namespace {

class SystemTableChecks : public telv::test::SystemTableFixture {
protected:
    SystemTableChecks() { db::registerSystemTableChecks(m_checks); }

    // The constructor does all the work, so the object can be dropped at once.
    void check(const char* table, bool reindex, bool pack)
    {
        DBFPRUEF run(QString::fromLatin1(table), reindex, pack, m_checks);
    }

    // File names of the data folder match without regard to case.
    bool exists(const std::string& name) const
    {
        return platform::dbf::FileFinder::find(m_folder.file(name).string()).has_value();
    }

    db::CheckRegistry m_checks;
};

} // namespace

TEST_F(SystemTableChecks, EveryTableTheCheckCreatesIsCreatedFromItsStructure)
{
    // PW and SYS are listed on purpose, to show that being listed is not enough to be created.
    // SYSDBF and F_Browser get their index even though no reindexing is asked for.
    writeDatabaseList({"SYSDBF", "SysEvent", "USER", "TELV_UPDATE", "TELV_Datenbanken", "F_Browser", "PW", "SYS"});
    check("ALLE", false, false);
    for (const char* file : {"SYSDBF.dbf", "SYSDBF.CDX", "SYSDBF.FPT", "SysEvent.dbf", "USER.dbf", "TELV_UPDATE.dbf",
                             "F_Browser.dbf", "F_Browser.CDX"})
        EXPECT_TRUE(exists(file)) << file;
    // The table check never makes the password and station-slot tables.
    for (const char* file : {"PW.DBF", "SYS.DBF", "SysEvent.CDX", "USER.CDX", "TELV_UPDATE.CDX"})
        EXPECT_FALSE(exists(file)) << file;
}

TEST_F(SystemTableChecks, EventAndUserTablesGetNoIndexEvenWhenReindexingIsAsked)
{
    writeDatabaseList({"SysEvent", "USER"});
    check("ALLE", true, true);
    EXPECT_TRUE(exists("SysEvent.dbf"));
    EXPECT_FALSE(exists("SysEvent.CDX"));
    EXPECT_FALSE(exists("USER.CDX"));
}

TEST_F(SystemTableChecks, TheUserTableIsNeverPacked)
{
    writeDatabaseList({"USER"});
    check("USER", false, false);
    {
        // The block closes the table before the check opens it. The record is committed first and
        // then merely marked as deleted, so packing would remove it.
        dbUSER users;
        ASSERT_TRUE(users.append());
        users.F1.assign(QStringLiteral("x"));
        ASSERT_TRUE(users.Commit());
        ASSERT_TRUE(users.DELETE());
    }
    check("USER", true, true);
    // Byte 4 is the lowest byte of the record count in a DBF header; a packed table would show 0.
    EXPECT_EQ(readFile("USER.dbf")[4], 1);  // the record count of the header
}

TEST_F(SystemTableChecks, ANewUpdateTableIsNotIndexedUntilTheNextRun)
{
    writeDatabaseList({"TELV_UPDATE"});
    // Even with reindexing asked for, the run that creates the table leaves out the index; the
    // second run finds the table and builds it.
    check("TELV_UPDATE", true, false);
    EXPECT_TRUE(exists("TELV_UPDATE.dbf"));
    EXPECT_FALSE(exists("TELV_UPDATE.CDX"));
    check("TELV_UPDATE", true, false);
    EXPECT_TRUE(exists("TELV_UPDATE.CDX"));
}

TEST_F(SystemTableChecks, AMissingDatabaseListIsReportedAndNotCreated)
{
    writeDatabaseList({"F_Browser"});
    // The run is built while the list still exists. The list is removed afterwards and its check
    // called directly from the registry, so the check itself meets the missing file.
    DBFPRUEF run(QStringLiteral("F_Browser"), false, false, m_checks);
    std::filesystem::remove(m_folder.file("TELV_Datenbanken.dbf"));
    m_messages.expectBox(QStringLiteral("INFO"), QStringLiteral("TELV_Datenbanken ist Leer"));
    (*m_checks.find(QStringLiteral("TELV_DATENBANKEN")))(run, true, false);
    EXPECT_FALSE(exists("TELV_Datenbanken.dbf"));
}
