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

    void writeList(const std::vector<std::string>& names)
    {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& name : names)
            rows.push_back({name});
        createTable("TELV_Datenbanken.dbf", {{"DB_NAME", 'C', 20, 0}, {"UPD", 'L', 1, 0}, {"D_ZAP", 'L', 1, 0},
                                             {"L1", 'C', 10, 0}, {"L2", 'N', 12, 2}},
                    rows);
    }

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
    writeList({"SYSDBF", "SysEvent", "USER", "TELV_UPDATE", "TELV_Datenbanken", "F_Browser", "PW", "SYS"});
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
    writeList({"SysEvent", "USER"});
    check("ALLE", true, true);
    EXPECT_TRUE(exists("SysEvent.dbf"));
    EXPECT_FALSE(exists("SysEvent.CDX"));
    EXPECT_FALSE(exists("USER.CDX"));
}

TEST_F(SystemTableChecks, TheUserTableIsNeverPacked)
{
    writeList({"USER"});
    check("USER", false, false);
    {
        dbUSER users;
        ASSERT_TRUE(users.append());
        users.F1.assign(QStringLiteral("x"));
        ASSERT_TRUE(users.Commit());
        ASSERT_TRUE(users.DELETE());
    }
    check("USER", true, true);
    EXPECT_EQ(readFile("USER.dbf")[4], 1);  // the record count of the header
}

TEST_F(SystemTableChecks, ANewUpdateTableIsNotIndexedUntilTheNextRun)
{
    writeList({"TELV_UPDATE"});
    check("TELV_UPDATE", true, false);
    EXPECT_TRUE(exists("TELV_UPDATE.dbf"));
    EXPECT_FALSE(exists("TELV_UPDATE.CDX"));
    check("TELV_UPDATE", true, false);
    EXPECT_TRUE(exists("TELV_UPDATE.CDX"));
}

TEST_F(SystemTableChecks, AMissingDatabaseListIsReportedAndNotCreated)
{
    writeList({"F_Browser"});
    DBFPRUEF run(QStringLiteral("F_Browser"), false, false, m_checks);
    std::filesystem::remove(m_folder.file("TELV_Datenbanken.dbf"));
    m_messages.expectBox(QStringLiteral("INFO"), QStringLiteral("TELV_Datenbanken ist Leer"));
    (*m_checks.find(QStringLiteral("TELV_DATENBANKEN")))(run, true, false);
    EXPECT_FALSE(exists("TELV_Datenbanken.dbf"));
}

TEST_F(SystemTableChecks, TheListsNameOfTheInvoiceRegisterReachesItsCheck)
{
    int registerChecks = 0;
    m_checks.add(QStringLiteral("RECHVERW"), [&](DBFPRUEF&, bool, bool) { ++registerChecks; });
    writeList({"RURIVerw", "RECHVERW"});
    check("ALLE", false, false);
    EXPECT_EQ(registerChecks, 2);
}
