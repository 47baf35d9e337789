/*
 * Prepares a folder of database tables for tests and runs the table check over it. A check run
 * first writes the list of table names, then starts DBFPRUEF with the registry that the
 * constructor has filled. Tables can also be built directly through the dbf layer, without the
 * check, and records appended through a table object. Forked child processes act as several
 * stations at once and report back through their exit codes.
 */
#include "master_fixture.h"

#include "db/base/dbfpruef.h"
#include "db/base/dbgrundserver.h"
#include "db/master/master_table_checks.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_finder.h"

#include "db/base/retrypause.h"
#include "patient_user.h"
#include "platform/gui/message_service.h"

#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace telv::test {

const std::vector<std::string> kCheckedMasterTables{"KUNDEN", "MIET_ART", "ANREDE", "EINHEIT",
                                                    "MWST",   "BESTAND",  "AR_ID_SN"};

MasterFixture::MasterFixture()
{
    db::registerMasterTableChecks(m_registry);
}

void MasterFixture::runCheck(const std::vector<std::string>& names, bool reindex, bool pack)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& name : names)
        rows.push_back({name});
    std::filesystem::remove(m_folder.file("TELV_Datenbanken.dbf"));
    createTable("TELV_Datenbanken.dbf", {{"DB_NAME", 'C', 20, 0}}, rows);
    // Constructing the object is the whole run; nothing is called on it afterwards.
    DBFPRUEF check(QStringLiteral("ALLE"), reindex, pack, m_registry);
}

void MasterFixture::checkMasterTables()
{
    runCheck(kCheckedMasterTables);
}

void MasterFixture::writeForeignTable(const db::TableSchema& schema, const std::string& name,
                                      const std::vector<ForeignRecord>& records, const std::vector<db::TagSpec>& tags)
{
    std::vector<platform::dbf::FieldDef> fields;
    for (const db::FieldSpec& f : schema.fields)
        fields.push_back({f.name, f.type, f.length, f.decimals});
    createTable(name, fields);
    const std::string path = m_folder.file(name).string();
    auto table = platform::dbf::Table::open(path, {.exclusive = true});
    ASSERT_TRUE(table.ok());
    for (const ForeignRecord& record : records) {
        ASSERT_TRUE((*table)->append().ok());
        for (const auto& [field, text] : record)
            ASSERT_TRUE((*table)->putText(field, text).ok()) << field;
        ASSERT_TRUE((*table)->commit().ok());
    }
    if (tags.empty())
        return;
    std::vector<platform::dbf::TagDefinition> definitions;
    for (const db::TagSpec& tag : tags)
        definitions.push_back({tag.name, tag.key, tag.forExpr, tag.descending, tag.unique});
    // The index is built last, from the table's records, so that its keys cover everything
    // appended above.
    ASSERT_TRUE(platform::dbf::CdxIndex::replace((*table)->env(), platform::dbf::FileFinder::indexFileOf(path),
                                                 (*table)->records(), definitions)
                    .ok());
}

void MasterFixture::appendRecord(DBGRUNDSERVER& table,
                                 const std::vector<std::pair<const char*, platform::dataserver::FieldValue>>& values)
{
    // A failing ASSERT returns from this helper only, so the calling test goes on and may fail
    // again later.
    ASSERT_TRUE(table.append());
    for (const auto& [name, value] : values)
        ASSERT_FALSE(table.FIELDPUT(QString::fromLatin1(name), value).isNil()) << name;
    ASSERT_TRUE(table.Commit());
    ASSERT_TRUE(table.UNlock());
}

bool MasterFixture::inStations(int count, const std::function<bool(int station)>& work)
{
    std::vector<pid_t> children;
    for (int station = 0; station < count; ++station) {
        const pid_t child = fork();
        if (child < 0)
            return false;
        if (child == 0) {
            // Installed after the fork, so the answers and the short pause apply to the child and
            // leave the parent's process unchanged.
            PatientUser user;
            platform::gui::MessageService::install(&user);
            db::RetryPause::install(
                [](std::chrono::milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
            // _exit runs none of the destructors or exit handlers copied from the parent, and
            // keeps the child from going on with the test run. A gtest failure inside work stays
            // in the child; only the exit code reaches the parent.
            _exit(work(station) ? 0 : 1);
        }
        children.push_back(child);
    }
    bool allDone = true;
    for (const pid_t child : children) {
        int status = 0;
        // waitpid comes first and allDone last in the condition, so every child is waited for even
        // after an earlier one has failed.
        allDone = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && allDone;
    }
    return allDone;
}

} // namespace telv::test
