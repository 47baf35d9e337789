#include "db/base/dbfpruef.h"

#include "platform/dbf/file.h"
#include "table_fixture.h"
#include "util/global_store.h"

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using platform::dbf::Table;

namespace {

const db::TableSchema kKunden{
    "KUNDEN", "KUNDEN.dbf", "Kunden.dbf",
    {{"K_NUMMER", 'C', 5}, {"K_NAME", 'C', 20}, {"K_NOTIZ", 'M', 10}},
    {{"K01", "Upper(_FIELD->K_NUMMER)"}, {"K01-DC", "Upper(_FIELD->K_NUMMER)", "", true}, {"K02", "Upper(_FIELD->K_NAME)"}},
    "KUNDEN", 1, true};

const db::TableSchema kNotiz{"NOTIZ", "NOTIZ.dbf", "Notiz.dbf", {{"N_TEXT", 'C', 30}}, {}, "", 0, false};

class TableCheck : public telv::test::TableFixture {
protected:
    TableCheck()
    {
        m_registry.add(QStringLiteral("Kunden"), [](DBFPRUEF& check, bool reindex, bool pack) {
            check.CheckTable(kKunden, reindex, pack);
        });
        m_registry.add(QStringLiteral("NOTIZ"), [](DBFPRUEF& check, bool reindex, bool pack) {
            check.CheckTable(kNotiz, reindex, pack);
        });
        m_registry.add(QStringLiteral("TELV_UPDATE"), [this](DBFPRUEF&, bool, bool) { ++m_updateChecks; });
    }

    void writeList(const std::vector<std::string>& names)
    {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& name : names)
            rows.push_back({name});
        createTable("TELV_Datenbanken.dbf", {{"DB_NAME", 'C', 20, 0}, {"UPD", 'L', 1, 0}, {"D_ZAP", 'L', 1, 0},
                                             {"L1", 'C', 10, 0}, {"L2", 'N', 12, 2}},
                    rows);
    }

    // KUNDEN with five records, the second and fourth deleted; each has a memo.
    void writeCustomers()
    {
        const std::string file = m_folder.file("Kunden.dbf").string();
        ASSERT_TRUE(Table::create(file, {{"K_NUMMER", 'C', 5, 0}, {"K_NAME", 'C', 20, 0}, {"K_NOTIZ", 'M', 10, 0}}).ok());
        auto table = Table::open(file);
        ASSERT_TRUE(table.ok());
        for (int i = 1; i <= 5; ++i) {
            ASSERT_TRUE((*table)->append().ok());
            ASSERT_TRUE((*table)->putText("K_NUMMER", "0000" + std::to_string(i)).ok());
            ASSERT_TRUE((*table)->putText("K_NAME", "Kunde " + std::to_string(i)).ok());
            ASSERT_TRUE((*table)->putMemo("K_NOTIZ", "Notiz zu Kunde " + std::to_string(i)).ok());
            if (i % 2 == 0) {
                ASSERT_TRUE((*table)->deleteRecord().ok());
            }
            ASSERT_TRUE((*table)->commit().ok());
            ASSERT_TRUE((*table)->unlockAll().ok());
        }
    }

    struct Customer {
        std::string number;
        std::string memo;
        bool operator==(const Customer&) const = default;
    };
    // Every record of the file in record order, deleted ones included.
    std::vector<Customer> allCustomers()
    {
        std::vector<Customer> rows;
        auto table = Table::open(m_folder.file("Kunden.dbf").string());
        EXPECT_TRUE(table.ok());
        if (!table.ok())
            return rows;
        for (auto s = (*table)->goTop(); s.ok() && !(*table)->eof(); s = (*table)->skip())
            rows.push_back({*(*table)->getText("K_NUMMER"), *(*table)->getMemo("K_NOTIZ")});
        return rows;
    }

    std::uint32_t storedCount()
    {
        auto table = Table::open(m_folder.file("Kunden.dbf").string());
        return table.ok() ? *(*table)->recordCount() : 0;
    }

    const std::vector<Customer> kLive{{"00001", "Notiz zu Kunde 1"}, {"00003", "Notiz zu Kunde 3"}, {"00005", "Notiz zu Kunde 5"}};

    db::CheckRegistry m_registry;
    int m_updateChecks = 0;
};

} // namespace

TEST_F(TableCheck, CreatesMissingTablesWithTheirStructureAndLeavesExistingOnesUntouched)
{
    writeList({"KUNDEN", "PW", "NOTIZ"});
    createTable("notiz.DBF", {{"N_TEXT", 'C', 30, 0}}, {{"bleibt"}});
    const std::string before = readFile("notiz.DBF");
    DBFPRUEF check(QStringLiteral("ALLE"), false, false, m_registry);

    EXPECT_EQ(readFile("notiz.DBF"), before);
    EXPECT_FALSE(fileExists("Notiz.dbf"));
    auto created = Table::open(m_folder.file("Kunden.dbf").string());
    ASSERT_TRUE(created.ok());
    const auto& fields = (*created)->fields();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].name, "K_NUMMER");
    EXPECT_EQ(fields[1].length, 20u);
    EXPECT_EQ(fields[2].type, 'M');
    EXPECT_EQ(*(*created)->recordCount(), 0u);
}

TEST_F(TableCheck, NameNotInTheListIsReported)
{
    writeList({"KUNDEN"});
    m_messages.expectBox(QStringLiteral("ACHTUNG"), QStringLiteral("XYZDBF ist nicht in DBF-PRÜFARRAY"));
    DBFPRUEF check(QStringLiteral(" xyz "), false, false, m_registry);
    EXPECT_FALSE(fileExists("Kunden.dbf"));
}

TEST_F(TableCheck, SingleTableIsFoundByTheBeginningOfAListEntry)
{
    writeList({"NOTIZ", "KUNDEN"});
    DBFPRUEF check(QStringLiteral("kun"), false, false, m_registry);
    EXPECT_TRUE(fileExists("Kunden.dbf"));
    EXPECT_FALSE(fileExists("Notiz.dbf"));
}

TEST_F(TableCheck, UpdateTableIsSkippedWhileATakeoverIsPending)
{
    writeList({"TELV_UPDATE", "NOTIZ"});
    SETGLOBAL("CPFLEGE", platform::runtime::Value::text("ALTDATEN"));
    DBFPRUEF pending(QStringLiteral("ALLE"), false, false, m_registry);
    EXPECT_EQ(m_updateChecks, 0);
    EXPECT_TRUE(fileExists("Notiz.dbf"));
    SETGLOBAL("CPFLEGE", platform::runtime::Value::text(""));
    DBFPRUEF normal(QStringLiteral("ALLE"), false, false, m_registry);
    EXPECT_EQ(m_updateChecks, 1);
}

TEST_F(TableCheck, MissingListChecksNothing)
{
    m_messages.expectBox(QStringLiteral("Init(...) CLASS dbGrundServer"),
                         QStringLiteral("Die Datei >") + QString::fromStdString(m_folder.withSeparator())
                             + QStringLiteral("TELV_Datenbanken.dbf< wurde nicht gefunden!\r\nÜberprüfen Sie die INI-Datei."));
    DBFPRUEF check(QStringLiteral("ALLE"), false, false, m_registry);
    EXPECT_FALSE(fileExists("Kunden.dbf"));
}

TEST_F(TableCheck, PackKeepsOnlyLiveRecordsWithTheirMemos)
{
    writeList({"NOTIZ", "KUNDEN"});
    writeCustomers();
    DBFPRUEF check(QStringLiteral("KUNDEN"), true, true, m_registry);
    EXPECT_EQ(storedCount(), 3u);
    EXPECT_EQ(allCustomers(), kLive);
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
}

TEST_F(TableCheck, PackIsRefusedWhileAnotherProcessHasTheTableOpen)
{
    writeList({"KUNDEN"});
    writeCustomers();
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto table = Table::open(m_folder.file("Kunden.dbf").string());
        char c = table.ok() ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        (void)!read(release[0], &c, 1);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    m_messages.expectBox(QStringLiteral("INFO!"),
                         QStringLiteral("Kunden - Datei wurde nicht reorganisiert da Datei offen. \r\n.. "));
    {
        DBFPRUEF check(QStringLiteral("KUNDEN"), false, true, m_registry);
    }
    (void)!write(release[1], &c, 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(storedCount(), 5u);
}

TEST_F(TableCheck, ReindexIsRefusedWhileTheTableIsOpen)
{
    writeList({"KUNDEN"});
    writeCustomers();
    auto open = Table::open(m_folder.file("Kunden.dbf").string());
    ASSERT_TRUE(open.ok());
    m_messages.expectBox(QStringLiteral("INFO!"),
                         QStringLiteral("Kunden - Index wurden nicht erneuert da Datei offen. \r\n.. "));
    DBFPRUEF check(QStringLiteral("KUNDEN"), true, false, m_registry);
}

TEST_F(TableCheck, IndexThatCannotBeDeletedIsNotRebuilt)
{
    writeList({"KUNDEN"});
    writeCustomers();
    std::ofstream(m_folder.file("Kunden.CDX"), std::ios::binary) << "alt";
    const QString folder = QString::fromStdString(m_folder.withSeparator());
    m_messages.expectBox(QStringLiteral("Achtung"), folder + QStringLiteral("Kunden.CDX Index konnte nicht gelöscht werden"));
    m_messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Index von Kunden konnte nicht erstellt werden!"));
    platform::dbf::FileFaults::set({1, 0});  // the deletion is the check's first write
    DBFPRUEF check(QStringLiteral("KUNDEN"), true, false, m_registry);
    platform::dbf::FileFaults::clear();
    EXPECT_EQ(readFile("Kunden.CDX"), "alt");
}

// A pack killed after any number of its writes leaves a table that opens with every live record.
TEST_F(TableCheck, KilledPackLeavesATableWithAllItsRecords)
{
    writeList({"KUNDEN"});
    for (int killAfter = 1;; ++killAfter) {
        std::filesystem::remove(m_folder.file("Kunden.dbf"));
        std::filesystem::remove(m_folder.file("Kunden.fpt"));
        writeCustomers();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::dbf::FileFaults::set({0, killAfter});
            DBFPRUEF check(QStringLiteral("KUNDEN"), false, true, m_registry);
            platform::dbf::FileFaults::clear();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        auto table = Table::open(m_folder.file("Kunden.dbf").string(), {.deletedHidden = true});
        ASSERT_TRUE(table.ok()) << "killed after " << killAfter << " writes: " << table.error().message;
        std::vector<Customer> visible;
        for (auto s = (*table)->goTop(); s.ok() && !(*table)->eof(); s = (*table)->skip())
            visible.push_back({*(*table)->getText("K_NUMMER"), *(*table)->getMemo("K_NOTIZ")});
        EXPECT_EQ(visible, kLive) << "killed after " << killAfter << " writes";
        table->reset();
        if (WIFEXITED(status))
            break;  // the pack got through: every write has had its kill
        ASSERT_LT(killAfter, 1000);
    }
}
