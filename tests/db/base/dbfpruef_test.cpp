/*
 * Runs DBFPRUEF against real table files in a test folder and then reopens those files to see what
 * became of them. A test writes the list of table names and often a KUNDEN table, scripts the
 * message boxes it expects, and constructs a DBFPRUEF, whose constructor does the whole check. The
 * list names are looked up in m_registry, which leads either to a schema or to a lambda that
 * counts, probes or calls single steps. Boxes must therefore be scripted, and registry entries
 * added, before the construction. Some tests fork a process or inject faults to cover locks and
 * interrupted packs.
 */
#include "db/base/dbfpruef.h"

#include "db/base/datafolder.h"
#include "db/base/dbgrundserver.h"
#include "fault_env.h"
#include "platform/dbf/file_swap.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_maintenance.h"
#include "stress_size.h"
#include "table_fixture.h"
#include "util/dlglaufbalken.h"
#include "util/global_store.h"

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using platform::dbf::Table;

namespace {

// K01 and K01-DC share one key and differ only in direction, so a test can tell whether the
// descending flag reached the index. The memo field makes packing deal with a second file,
// Kunden.fpt.
const db::TableSchema kKunden{
    "KUNDEN", "KUNDEN.dbf", "Kunden.dbf",
    {{"K_NUMMER", 'C', 5}, {"K_NAME", 'C', 20}, {"K_NOTIZ", 'M', 10}},
    {{"K01", "Upper(_FIELD->K_NUMMER)"}, {"K01-DC", "Upper(_FIELD->K_NUMMER)", "", true}, {"K02", "Upper(_FIELD->K_NAME)"}},
    "KUNDEN", 1, true};

const db::TableSchema kEinheit{"EINHEIT", "Einheit.dbf", "Einheit.dbf", {{"E_NAME", 'C', 10}},
                                {{"E01", "Upper(_FIELD->E_NAME)"}}, "EINHEIT", 1, false};

// Has no tags, so tests that only care whether a table gets created can use it without an index
// coming into play.
const db::TableSchema kNotiz{"NOTIZ", "NOTIZ.dbf", "Notiz.dbf", {{"N_TEXT", 'C', 30}}, {}, "", 0, false};

class TableCheck : public telv::test::TableFixture {
protected:
    TableCheck()
    {
        // Tests write KUNDEN into the list while the name here is Kunden; the lookup does not
        // depend on case.
        m_registry.addTable(QStringLiteral("Kunden"), kKunden);
        m_registry.addTable(QStringLiteral("NOTIZ"), kNotiz);
        // Does by hand what a schema entry would do, so that the number of calls can be counted.
        m_registry.add(QStringLiteral("EINHEIT"), [this](DBFPRUEF& check, bool reindex, bool pack) {
            ++m_unitChecks;
            check.CheckTable(kEinheit, reindex, pack);
        });
        // Packs with the reindex argument fixed to false and runs no DBFIndex afterwards, which
        // isolates what the pack alone does to an index.
        m_registry.add(QStringLiteral("NURPACK"), [](DBFPRUEF& check, bool, bool pack) {
            check.DBFPack(db::dataFolder(), QStringLiteral("Kunden"), pack, false);
        });
        m_registry.add(QStringLiteral("TELV_UPDATE"), [this](DBFPRUEF&, bool, bool) { ++m_updateChecks; });
    }

    // Writes the list that decides which checks run and in which order. Rows are shorter than the
    // field list: only DB_NAME gets a value, and the other four columns stay unset.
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
        // A failing ASSERT leaves only this helper, not the test that called it; the test then
        // goes on with whatever was written.
        ASSERT_TRUE(Table::create(file, {{"K_NUMMER", 'C', 5, 0}, {"K_NAME", 'C', 20, 0}, {"K_NOTIZ", 'M', 10, 0}}).ok());
        auto table = Table::open(file);
        ASSERT_TRUE(table.ok());
        for (int i = 1; i <= 5; ++i) {
            ASSERT_TRUE((*table)->append().ok());
            ASSERT_TRUE((*table)->putText("K_NUMMER", "0000" + std::to_string(i)).ok());
            ASSERT_TRUE((*table)->putText("K_NAME", "Kunde " + std::to_string(i)).ok());
            ASSERT_TRUE((*table)->putMemo("K_NOTIZ", "Notiz zu Kunde " + std::to_string(i)).ok());
            // Hits records 2 and 4, leaving 1, 3 and 5 live, which is exactly what kLive lists.
            // Change the two together.
            if (i % 2 == 0) {
                ASSERT_TRUE((*table)->deleteRecord().ok());
            }
            ASSERT_TRUE((*table)->commit().ok());
            ASSERT_TRUE((*table)->unlockAll().ok());
        }
    }

    // The defaulted comparison lets whole vectors be compared, so one expectation covers the
    // count, the order and the pairing of number and memo.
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
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // above and an empty list is returned.
        if (!table.ok())
            return rows;
        for (auto s = (*table)->goTop(); s.ok() && !(*table)->eof(); s = (*table)->skip())
            rows.push_back({*(*table)->getText("K_NUMMER"), *(*table)->getMemo("K_NOTIZ")});
        return rows;
    }

    // Counts deleted records too: 5 after writeCustomers, 3 after a pack. A table that cannot be
    // opened gives 0, which matches neither.
    std::uint32_t storedCount()
    {
        auto table = Table::open(m_folder.file("Kunden.dbf").string());
        return table.ok() ? *(*table)->recordCount() : 0;
    }

    // Tags of the table's compound index: name, key, descending, key count.
    std::vector<platform::dbf::TagInfo> tags()
    {
        auto table = Table::open(m_folder.file("Kunden.dbf").string());
        EXPECT_TRUE(table.ok());
        if (!table.ok() || (*table)->structuralIndexPath().empty())
            return {};
        if (!(*table)->index())
            return {};
        auto list = (*table)->index()->tags();
        return list.ok() ? *list : std::vector<platform::dbf::TagInfo>{};
    }

    // The customer numbers in the order of `tag`.
    std::vector<QString> numbersInOrder(const QString& tag)
    {
        DBGRUNDSERVER table(path("Kunden.dbf"), std::nullopt, std::nullopt, QString());
        std::vector<QString> numbers;
        if (!table.SETORDER(tag))
            return numbers;
        for (table.GoTop(); !table.EoF(); table.Skip())
            numbers.push_back(table.FIELDGET(QStringLiteral("K_NUMMER")).toText());
        return numbers;
    }

    // In record order, as allCustomers and the loop of the killed pack read the table without
    // choosing a tag.
    const std::vector<Customer> kLive{{"00001", "Notiz zu Kunde 1"}, {"00003", "Notiz zu Kunde 3"}, {"00005", "Notiz zu Kunde 5"}};

    db::CheckRegistry m_registry;
    int m_updateChecks = 0;
    int m_unitChecks = 0;
};

} // namespace

TEST_F(TableCheck, CreatesMissingTablesWithTheirStructureAndLeavesExistingOnesUntouched)
{
    writeList({"KUNDEN", "PW", "NOTIZ"});
    // The file name differs from the schema's Notiz.dbf only in case. The check has to recognise
    // it as the existing table instead of creating a second file beside it.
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
    const auto built = tags();
    // The tags must come back in the order of the schema: K01, K01-DC, K02.
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[0].name, "K01");
    EXPECT_EQ(built[0].key, "Upper(_FIELD->K_NUMMER)");
    EXPECT_FALSE(built[0].descending);
    EXPECT_EQ(built[1].name, "K01-DC");
    EXPECT_EQ(built[1].key, built[0].key);
    EXPECT_TRUE(built[1].descending);
    EXPECT_EQ(built[2].name, "K02");
}

TEST_F(TableCheck, StartUpCheckBuildsTheIndexOfATableThatLacksIt)
{
    writeList({"KUNDEN"});
    writeCustomers();
    ASSERT_TRUE(tags().empty());
    // Reindex and pack are both false, so the index gets built only because it is missing.
    DBFPRUEF check(QStringLiteral("ALLE"), false, false, m_registry);
    ASSERT_EQ(tags().size(), 3u);
    EXPECT_EQ(numbersInOrder(QStringLiteral("K01-DC")), (std::vector<QString>{"00005", "00003", "00001"}));
}

TEST_F(TableCheck, TagThatCannotBeBuiltIsReportedAndTheOthersAreBuilt)
{
    writeList({"KUNDEN"});
    writeCustomers();
    // Builds all three tags of kKunden first. The DBFIndex call below replaces that index as a
    // whole, so K01-DC is gone afterwards and two tags remain.
    DBFPRUEF check(QStringLiteral("KUNDEN"), false, false, m_registry);
    // A key naming a field the older table lacks stands between two good tags.
    const std::vector<db::TagSpec> rows{{"K01", "Upper(_FIELD->K_NUMMER)"},
                                        {"K09", "Upper(_FIELD->K_EMAIL)"},
                                        {"K02", "Upper(_FIELD->K_NAME)"}};
    // Position 7 counts from one: "Upper(" takes six characters, so _FIELD begins at the seventh.
    m_messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Index K09 von Kunden konnte nicht erstellt werden:\r\n"
                                                                 "Syntaxfehler an Position 7 bei '_FIELD': unbekanntes Feld K_EMAIL "
                                                                 "(Position 7)"));
    // One failed tag makes the result false, even though the other two were built.
    EXPECT_FALSE(check.DBFIndex(db::dataFolder(), QStringLiteral("Kunden"), true, rows));
    m_messages.verify();

    const auto built = tags();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0].name, "K01");
    EXPECT_EQ(built[1].name, "K02");
    // Five keys for five stored records: deleted records are indexed as well until a pack removes
    // them.
    EXPECT_EQ(built[1].keys, 5u);
    const std::string log = readFile("ERROR_DBF.LOG");
    EXPECT_NE(log.find(", DBFPRUEF:DBFINDEX:0, Kunden K09: Syntaxfehler an Position 7"), std::string::npos) << log;
}

TEST_F(TableCheck, NameNotInTheListIsReported)
{
    writeList({"KUNDEN"});
    m_messages.expectBox(QStringLiteral("ACHTUNG"), QStringLiteral("XYZDBF ist nicht in DBF-PRÜFARRAY"));
    // The name is trimmed and put in upper case before the search, as the XYZ in the expected text
    // shows.
    DBFPRUEF check(QStringLiteral(" xyz "), false, false, m_registry);
    // A name that is not found must not lead to the check of another entry, such as the KUNDEN in
    // the list.
    EXPECT_FALSE(fileExists("Kunden.dbf"));
}

TEST_F(TableCheck, SingleTableIsFoundByTheBeginningOfAListEntry)
{
    writeList({"NOTIZ", "KUNDEN"});
    // "kun" matches KUNDEN regardless of case. NOTIZ stands first in the list to show that entries
    // which do not match are passed over.
    DBFPRUEF check(QStringLiteral("kun"), false, false, m_registry);
    EXPECT_TRUE(fileExists("Kunden.dbf"));
    EXPECT_FALSE(fileExists("Notiz.dbf"));
}

TEST_F(TableCheck, UpdateTableIsSkippedWhileATakeoverIsPending)
{
    writeList({"TELV_UPDATE", "NOTIZ"});
    // This value makes the check leave out TELV_UPDATE alone; NOTIZ, listed after it, is still
    // created.
    SETGLOBAL("CPFLEGE", platform::runtime::Value::text("ALTDATEN"));
    DBFPRUEF pending(QStringLiteral("ALLE"), false, false, m_registry);
    EXPECT_EQ(m_updateChecks, 0);
    EXPECT_TRUE(fileExists("Notiz.dbf"));
    // The global no longer holds ALTDATEN, so the same list now reaches the update entry, once.
    SETGLOBAL("CPFLEGE", platform::runtime::Value::text(""));
    DBFPRUEF normal(QStringLiteral("ALLE"), false, false, m_registry);
    EXPECT_EQ(m_updateChecks, 1);
}

// No writeList here: opening the list itself fails, one box reports it, and the check ends without
// creating a table.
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
    // Compares memos as well as numbers, since a pack that copied records but mixed up their memo
    // references would still have the right count.
    EXPECT_EQ(allCustomers(), kLive);
    const auto built = tags();
    ASSERT_EQ(built.size(), 3u);
    // Each tag drops from five keys to three, one for each remaining record.
    for (const auto& tag : built)
        EXPECT_EQ(tag.keys, 3u) << tag.name;
    EXPECT_EQ(numbersInOrder(QStringLiteral("K01")), (std::vector<QString>{"00001", "00003", "00005"}));
    // The pack's working files must be gone too: no name in the folder may contain a tilde.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
}

// A forked child holds the table open while the parent tries to pack it. Two pipes fix the order:
// over ready the child reports that it has the table, over release the parent lets it go.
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
        // Stays in scope until _exit, so the table remains open for as long as the child waits on
        // the release pipe.
        auto table = Table::open(m_folder.file("Kunden.dbf").string());
        char c = table.ok() ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        (void)!read(release[0], &c, 1);
        // Ends the child without running the test framework's teardown or static destructors,
        // which belong to the parent.
        _exit(0);
    }
    char c = 0;
    // Blocks until the child has opened the table; without this the pack could start first and
    // succeed.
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
    // All five records, the two deleted ones included, show that nothing was packed.
    EXPECT_EQ(storedCount(), 5u);
}

TEST_F(TableCheck, ReindexIsRefusedWhileTheTableIsOpen)
{
    writeList({"KUNDEN"});
    writeCustomers();
    // Must live past the check below, since this open table is what the reindex runs into.
    auto open = Table::open(m_folder.file("Kunden.dbf").string());
    ASSERT_TRUE(open.ok());
    m_messages.expectBox(QStringLiteral("INFO!"),
                         QStringLiteral("Kunden - Index wurden nicht erneuert da Datei offen. \r\n.. "));
    DBFPRUEF check(QStringLiteral("KUNDEN"), true, false, m_registry);
}

// An empty table file is what a creation that stopped leaves behind, or a table that lost its
// records: the check makes the table anew, and says so.
TEST_F(TableCheck, TableFileLeftEmptyByAStoppedCreationIsMadeAnew)
{
    writeList({"KUNDEN"});
    std::ofstream(m_folder.file("Kunden.dbf"), std::ios::binary).close();
    // A leftover memo file of three bytes. KUNDEN has a memo field, so the new table must open in
    // spite of what lay here before.
    std::ofstream(m_folder.file("Kunden.fpt"), std::ios::binary) << "alt";
    m_messages.expectBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Die Tabelle ")
                                                        + QString::fromStdString(m_folder.file("Kunden.dbf").string())
                                                        + QStringLiteral(" war leer (0 Bytes) und ist leer neu angelegt "
                                                                         "worden: Datensätze, die sie hatte, sind verloren."));
    DBFPRUEF check(QStringLiteral("KUNDEN"), false, false, m_registry);
    auto created = Table::open(m_folder.file("Kunden.dbf").string());
    ASSERT_TRUE(created.ok()) << created.error().message;
    EXPECT_EQ((*created)->fields().size(), 3u);
    EXPECT_EQ(tags().size(), 3u);
}

// A reindex removes the old index before it builds a new one. When the removal fails it reports
// both the removal and the index step, in that order, and leaves the old file as it was.
TEST_F(TableCheck, IndexThatCannotBeDeletedIsNotRebuilt)
{
    writeList({"KUNDEN"});
    writeCustomers();
    std::ofstream(m_folder.file("Kunden.CDX"), std::ios::binary) << "alt";
    const QString folder = QString::fromStdString(m_folder.withSeparator());
    m_messages.expectBox(QStringLiteral("Achtung"), folder + QStringLiteral("Kunden.CDX Index konnte nicht gelöscht werden"));
    m_messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Index von Kunden konnte nicht erstellt werden!"));
    telv::test::FaultEnv env;
    // The deletion begins with a rename, so failing the first rename stops it.
    env.inject(telv::test::FaultEnv::Step::Rename, 1, telv::test::FaultEnv::Action::Fail);  // the deletion
    DBFPRUEF check(QStringLiteral("KUNDEN"), true, false, m_registry, &env);
    EXPECT_EQ(readFile("Kunden.CDX"), "alt");
}

// A pack killed after any number of its writes (the index step after it included) leaves a table
// that opens with every live record; that open removes the half-made new files.
TEST_F(TableCheck, KilledPackLeavesATableWithAllItsRecords)
{
    writeList({"KUNDEN"});
    // Every write in the normal build, every third under the sanitizers, whose forks are slow.
    for (int killAfter = 1;; killAfter += telv::test::stressSize(1, 3)) {
        // Every round starts from a fresh table of five records, whatever the previous kill left
        // behind.
        std::filesystem::remove(m_folder.file("Kunden.dbf"));
        std::filesystem::remove(m_folder.file("Kunden.fpt"));
        writeCustomers();
        // The kill has to end a process of its own, so the check runs in a child and the parent
        // examines the files.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            telv::test::FaultEnv env;
            env.inject(telv::test::FaultEnv::Step::Change, killAfter, telv::test::FaultEnv::Action::Kill);
            DBFPRUEF check(QStringLiteral("KUNDEN"), false, true, m_registry, &env);
            // Reached only when the pack needed fewer than killAfter changes. A normal exit
            // therefore tells the parent that the loop is done.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Hiding deleted records makes both outcomes look alike: a table still unpacked holds five
        // records with two hidden, a packed one holds three. Either way the visible ones must
        // equal kLive.
        auto table = Table::open(m_folder.file("Kunden.dbf").string(), {.deletedHidden = true});
        ASSERT_TRUE(table.ok()) << "killed after " << killAfter << " writes: " << table.error().message;
        // Asked after the open, which must have finished or dropped any file swap the kill
        // interrupted.
        EXPECT_FALSE(platform::dbf::FileSwap::pending(m_folder.file("Kunden.dbf").string())) << "killed after " << killAfter;
        std::vector<Customer> visible;
        for (auto s = (*table)->goTop(); s.ok() && !(*table)->eof(); s = (*table)->skip())
            visible.push_back({*(*table)->getText("K_NUMMER"), *(*table)->getMemo("K_NOTIZ")});
        EXPECT_EQ(visible, kLive) << "killed after " << killAfter << " writes";
        // Closes the table before the next round removes and recreates its files.
        table->reset();
        if (WIFEXITED(status))
            break;  // the pack got through: every write has had its kill
        // Keeps a pack that never gets through from looping forever.
        ASSERT_LT(killAfter, 1000);
    }
}

// A pack without the index step: an index the table opened is rebuilt with it, an index it could
// not open is removed, so that no index keeps the old record numbers.
TEST_F(TableCheck, PackLeavesNoIndexWithOldRecordNumbers)
{
    writeList({"KUNDEN", "NURPACK"});
    writeCustomers();
    { DBFPRUEF create(QStringLiteral("KUNDEN"), false, false, m_registry); }
    ASSERT_EQ(tags().size(), 3u);
    { DBFPRUEF pack(QStringLiteral("NURPACK"), false, true, m_registry); }
    EXPECT_EQ(storedCount(), 3u);
    // NURPACK runs no index step, so these tags with three keys each can come only from the pack
    // itself.
    const auto rebuilt = tags();
    ASSERT_EQ(rebuilt.size(), 3u);
    EXPECT_EQ(rebuilt[0].keys, 3u);
    EXPECT_EQ(numbersInOrder(QStringLiteral("K01")), (std::vector<QString>{"00001", "00003", "00005"}));

    // Second case, on a fresh table with five records: the index file is unreadable, so the pack
    // cannot rebuild it and has to remove it.
    std::filesystem::remove(m_folder.file("Kunden.dbf"));
    std::filesystem::remove(m_folder.file("Kunden.fpt"));
    writeCustomers();
    std::ofstream(m_folder.file("Kunden.cdx"), std::ios::binary | std::ios::trunc) << "beschaedigt";
    { DBFPRUEF pack(QStringLiteral("NURPACK"), false, true, m_registry); }
    EXPECT_EQ(storedCount(), 3u);
    EXPECT_FALSE(fileExists("Kunden.cdx"));
}

// From the pack to the end of the index step no other station can open the table.
TEST_F(TableCheck, OtherStationsStayOutFromPackToIndex)
{
    writeList({"PROBE"});
    writeCustomers();
    std::vector<platform::ErrorCode> opens;
    const auto tryOpen = [&] {
        auto other = Table::open(m_folder.file("Kunden.dbf").string());
        // Unsupported serves as the mark for a successful open, so that both outcomes fit into one
        // list of codes.
        opens.push_back(other.ok() ? platform::ErrorCode::Unsupported : other.error().code);
    };
    m_registry.add(QStringLiteral("PROBE"), [&](DBFPRUEF& check, bool reindex, bool pack) {
        // reindex arrives as false and takes over DBFPack's result, which tells the index step
        // whether there is still work to do.
        reindex = check.DBFPack(db::dataFolder(), QStringLiteral("Kunden"), pack, reindex);
        tryOpen();
        check.DBFIndex(db::dataFolder(), QStringLiteral("Kunden"), reindex, kKunden.tags);
    });
    { DBFPRUEF check(QStringLiteral("PROBE"), false, true, m_registry); }
    tryOpen();
    // The first attempt, between pack and index, meets the lock; the second, after the check has
    // ended, gets the table.
    EXPECT_EQ(opens, (std::vector<platform::ErrorCode>{platform::ErrorCode::Locked, platform::ErrorCode::Unsupported}));
    EXPECT_EQ(tags().size(), 3u);
}

TEST_F(TableCheck, ReindexOfAllTablesPassesOverTheOneOpenHereAndRebuildsTheOthers)
{
    writeList({"KUNDEN", "EINHEIT", "einheit"});
    { DBFPRUEF create(QStringLiteral("ALLE"), false, false, m_registry); }
    EXPECT_EQ(m_unitChecks, 2);  // named twice, checked twice
    // Text that is no index, so a changed file content afterwards proves that the rebuild took
    // place.
    std::ofstream(m_folder.file("Einheit.cdx"), std::ios::binary | std::ios::trunc) << "beschaedigt";
    // Keeps Kunden.dbf open in this process during the reindex of all tables. KUNDEN comes first
    // in the list, so the rebuilt EINHEIT index shows that the refusal did not end the run.
    DBGRUNDSERVER open(path("Kunden.dbf"), std::nullopt, std::nullopt, QString());
    m_messages.expectBox(QStringLiteral("INFO!"),
                         QStringLiteral("Kunden - Index wurden nicht erneuert da Datei offen. \r\n.. "));
    { DBFPRUEF reindex(QStringLiteral("ALLE"), true, false, m_registry); }
    EXPECT_NE(readFile("Einheit.cdx"), "beschaedigt");
    EXPECT_EQ(tags().size(), 3u);
}

TEST_F(TableCheck, CheckOfAllTablesRunsUnderTheProgressDialog)
{
    writeList({"PROBE", "PROBE"});
    std::vector<QString> captions;
    // Runs in the middle of the check, the only time the dialog is on screen, and notes the title
    // of each visible window.
    m_registry.add(QStringLiteral("PROBE"), [&](DBFPRUEF&, bool, bool) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                captions.push_back(widget->windowTitle());
        }
    });
    { DBFPRUEF all(QStringLiteral("ALLE"), false, false, m_registry); }
    // One caption for each of the two PROBE entries: the dialog stays up from one table to the
    // next and no other window is visible.
    EXPECT_EQ(captions, (std::vector<QString>{"Alle Indexe erneuern.", "Alle Indexe erneuern."}));
    captions.clear();
    { DBFPRUEF one(QStringLiteral("PROBE"), false, false, m_registry); }
    // Checking a single table shows no dialog.
    EXPECT_EQ(captions, std::vector<QString>{});
}

// The index step reads the records once for all tags, as the driver's own re-index does, and a
// table the pack step has just indexed with the check's tags is not indexed again.
TEST_F(TableCheck, IndexAndPackStepsCostNoMoreThanTheDriversOwn)
{
    using telv::test::FaultEnv;
    writeList({"KUNDEN"});
    writeCustomers();
    { DBFPRUEF create(QStringLiteral("KUNDEN"), false, false, m_registry); }
    // The copy gives the driver's own functions the same files to work on, so the counts below are
    // comparable.
    for (const char* ending : {".dbf", ".fpt", ".cdx"})
        std::filesystem::copy_file(m_folder.file(std::string("Kunden") + ending), m_folder.file(std::string("Kopie") + ending));
    FaultEnv env;
    // Returns the open table to the caller. Used as a temporary, it is closed at the end of the
    // statement, before the check opens its own table.
    const auto copy = [&] {
        auto table = Table::open(m_folder.file("Kopie.dbf").string(), platform::dbf::OpenOptions{.exclusive = true, .env = &env});
        EXPECT_TRUE(table.ok());
        return std::move(*table);
    };

    // With 0 as the number nothing fails; env just counts the reads of files ending in .dbf.
    // Injecting again before the second run starts a new count.
    env.inject(FaultEnv::Step::Read, 0, FaultEnv::Action::Fail, ".dbf");
    ASSERT_TRUE(platform::dbf::TableMaintenance::reindex(*copy()).ok());
    const int driverReads = env.count(FaultEnv::Step::Read);
    env.inject(FaultEnv::Step::Read, 0, FaultEnv::Action::Fail, ".dbf");
    { DBFPRUEF reindex(QStringLiteral("KUNDEN"), true, false, m_registry, &env); }
    // With three tags, a separate pass over the records for each would read about three times as
    // much as the driver and break this limit.
    EXPECT_LE(env.count(FaultEnv::Step::Read), driverReads);

    env.inject(FaultEnv::Step::Write, 0, FaultEnv::Action::Fail, ".cdx");
    ASSERT_TRUE(platform::dbf::TableMaintenance::pack(*copy()).ok());
    const int driverWrites = env.count(FaultEnv::Step::Write);
    env.inject(FaultEnv::Step::Write, 0, FaultEnv::Action::Fail, ".cdx");
    { DBFPRUEF pack(QStringLiteral("KUNDEN"), false, true, m_registry, &env); }
    // Building the index once in the pack and again in the index step would exceed the driver's
    // writes.
    EXPECT_LE(env.count(FaultEnv::Step::Write), driverWrites);
    EXPECT_EQ(allCustomers(), kLive);
    EXPECT_EQ(numbersInOrder(QStringLiteral("K01-DC")), (std::vector<QString>{"00005", "00003", "00001"}));
}

// A packed table whose index lacked one of the check's tags gets it from the index step.
TEST_F(TableCheck, PackedTableIsIndexedWhenItsIndexLacksATag)
{
    writeList({"KUNDEN"});
    writeCustomers();
    DBFPRUEF check(QStringLiteral("KUNDEN"), false, false, m_registry);
    // Replaces the index of three tags by one that holds K01 alone.
    ASSERT_TRUE(check.DBFIndex(db::dataFolder(), QStringLiteral("Kunden"), true, {kKunden.tags[0]}));
    ASSERT_EQ(tags().size(), 1u);
    { DBFPRUEF pack(QStringLiteral("KUNDEN"), false, true, m_registry); }
    // A pack rebuilds only the tags it finds, here K01, so the other two must come from the index
    // step that follows.
    EXPECT_EQ(tags().size(), 3u);
    EXPECT_EQ(numbersInOrder(QStringLiteral("K02")), (std::vector<QString>{"00001", "00003", "00005"}));
}

// The bar of the check of every table fills as each table's records are packed and indexed, not
// only from one table to the next.
TEST_F(TableCheck, ProgressBarFillsWithinATable)
{
    writeList({"KUNDEN", "NOTIZ"});
    writeCustomers();
    std::vector<std::uint32_t> widths;
    // Notes how much of the bar is painted, in percent, by finding the visible progress dialog
    // among the top-level windows.
    const auto note = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* bar = qobject_cast<dlgLaufbalken*>(widget); bar && bar->isVisible())
                widths.push_back(bar->paintedWidth() * 100 / bar->barWidth());
    };
    // Takes the place of the KUNDEN entry from the fixture and measures just before and just after
    // that table's check.
    m_registry.add(QStringLiteral("KUNDEN"), [&](DBFPRUEF& check, bool reindex, bool pack) {
        note();
        check.CheckTable(kKunden, reindex, pack);
        note();
    });
    { DBFPRUEF all(QStringLiteral("ALLE"), true, true, m_registry); }
    ASSERT_EQ(widths.size(), 2u);
    // KUNDEN is the first of two tables, so its share is the first half of the bar: close to 0
    // percent before its check and close to 50 after it. The limits of 5 and 45 leave room for
    // rounding.
    EXPECT_LE(widths[0], 5u);
    EXPECT_GE(widths[1], 45u);
}
