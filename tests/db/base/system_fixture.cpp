/*
 * Builds system tables from their schemas and runs work in forked processes on the same data
 * folder. A test starts children with startProcess and must pass each to finish, which waits for
 * it and returns its result.
 */
#include "system_fixture.h"

#include "db/base/dbtelv_datenbanken_vo.h"
#include "db/base/retrypause.h"
#include "patient_user.h"

#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace telv::test {

void SystemTableFixture::createFromSchema(const db::TableSchema& schema, int records)
{
    std::vector<platform::dbf::FieldDef> fields;
    for (const db::FieldSpec& f : schema.fields)
        fields.push_back({f.name, f.type, f.length, f.decimals});
    // Each record is an empty list of values, which yields a blank record.
    createTable(schema.fileName, fields, std::vector<std::vector<std::string>>(static_cast<std::size_t>(records)));
}

void SystemTableFixture::writeDatabaseList(const std::vector<std::string>& names)
{
    createFromSchema(dbTELV_Datenbanken_VO::schema());
    auto table = platform::dbf::Table::open(m_folder.file(dbTELV_Datenbanken_VO::schema().fileName).string());
    ASSERT_TRUE(table.ok());
    for (const std::string& name : names) {
        ASSERT_TRUE((*table)->append().ok());
        ASSERT_TRUE((*table)->putText("DB_NAME", name).ok());
        ASSERT_TRUE((*table)->commit().ok());
    }
}

pid_t SystemTableFixture::startProcess(const std::function<int()>& work)
{
    const pid_t child = fork();
    // The parent returns here; everything below runs in the child alone.
    if (child != 0)
        return child;
    // Static, because its address is handed to install and must stay valid while work runs.
    static PatientUser user;
    platform::gui::MessageService::install(&user);
    db::RetryPause::install([](std::chrono::milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    // _exit skips destructors and exit handlers, so the child does not run the parent's test
    // clean-up.
    _exit(work());
}

int SystemTableFixture::finish(pid_t child)
{
    int status = 0;
    // A child killed by a signal has no exit status, hence -1.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace telv::test
