/*
 * Checks a table within one process: field access, locking, hidden deleted records, and the pack,
 * zap and copy operations of TableMaintenance. The fixture gives each test an empty KUNDEN.DBF
 * with a memo field, which the tests open through openTable, fill through appendNamed and read
 * back through visibleNames. Several Table objects on the same path stand in for several users,
 * since locks belong to the object and not to the process. A shared open must hold the record lock
 * to write; an append brings that lock along and keeps it across a commit.
 */
#include "platform/dbf/table.h"
#include "platform/dbf/table_maintenance.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;
using namespace platform::dbf;

namespace {

const std::vector<FieldDef> kTableStructure = {
    {"NAME", 'C', 20, 0}, {"BETRAG", 'N', 10, 2}, {"DATUM", 'D', 8, 0}, {"AKTIV", 'L', 1, 0}, {"NOTIZ", 'M', 10, 0}};

// Uses EXPECT because an ASSERT cannot return from a function with a result. A failed open is
// reported here and yields a null pointer, which the caller must not use.
std::unique_ptr<Table> openTable(const std::string& path, OpenOptions options = {})
{
    auto t = Table::open(path, options);
    EXPECT_TRUE(t.ok()) << (t.ok() ? "" : t.error().message + " " + t.error().context);
    return t.ok() ? std::move(*t) : nullptr;
}

// Leaves the new record current and still locked, so a caller can go on writing to it, for example
// with putMemo, without a lockRecord. Another append gives up the lock on the record before.
void appendNamed(Table& t, const std::string& name, double betrag)
{
    ASSERT_TRUE(t.append().ok());
    ASSERT_TRUE(t.putText("name", name).ok());
    ASSERT_TRUE(t.putNumber("BETRAG", betrag).ok());
    ASSERT_TRUE(t.commit().ok());
}

// Runs through the table from the top and leaves it at the end, so callers need a goTo before they
// read a field again. Whether deleted records show up depends on how the table was opened.
std::vector<std::string> visibleNames(Table& t)
{
    std::vector<std::string> names;
    Status moved = t.goTop();
    for (; moved.ok() && !t.eof(); moved = t.skip()) {
        std::string n = *t.getText("NAME");
        names.push_back(n.substr(0, n.find_last_not_of(' ') + 1));
    }
    // The loop also stops when a move fails; this tells a failure from a regular end of the table.
    EXPECT_TRUE(moved.ok());
    return names;
}

class TableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.file("KUNDEN.DBF").string();
        ASSERT_TRUE(Table::create(path, kTableStructure).ok());
    }
    telv::test::TempDataFolder folder;
    std::string path;
};

} // namespace

TEST_F(TableTest, CreatesFoxProMemoTableWithCodePage850)
{
    auto t = openTable(path);
    EXPECT_EQ(t->header().version(), 0xF5);
    EXPECT_EQ(t->header().codePage(), 0x02);
    EXPECT_EQ(*t->recordCount(), 0u);
    // An empty table is at its end and at its beginning at once.
    EXPECT_TRUE(t->eof());
    EXPECT_TRUE(t->bof());
    EXPECT_TRUE(std::filesystem::exists(folder.file("KUNDEN.FPT")));
}

TEST_F(TableTest, FindsFilesIgnoringCase)
{
    std::filesystem::rename(folder.file("KUNDEN.FPT"), folder.file("Kunden.fpt"));
    auto t = openTable(folder.file("kunden.dbf").string());
    ASSERT_TRUE(t);
    // path() gives the name as it is on disk, not as the caller spelled it.
    EXPECT_EQ(t->path(), path);
    EXPECT_EQ(t->memoPath(), folder.file("Kunden.fpt").string());
}

TEST_F(TableTest, ReadsAndWritesFieldsByPositionAndName)
{
    auto t = openTable(path);
    ASSERT_TRUE(t->append().ok());
    // The byte 0x81 is the u umlaut in code page 850. It counts as one character, so the name has
    // 6 and is padded with 14 blanks to the field's 20.
    ASSERT_TRUE(t->putText(0, "M\x81ller").ok());
    ASSERT_TRUE(t->putNumber("betrag", -1234.5).ok());
    ASSERT_TRUE(t->putDate("Datum", "20240229").ok());
    ASSERT_TRUE(t->putLogical(3, true).ok());
    ASSERT_TRUE(t->putMemo("NOTIZ", "Erste Notiz").ok());
    ASSERT_TRUE(t->commit().ok());
    ASSERT_TRUE(t->close().ok());

    t = openTable(path);
    EXPECT_EQ(*t->getText("NAME"), std::string("M\x81ller") + std::string(14, ' '));
    EXPECT_EQ(**t->getNumber(1), -1234.5);
    // The stored form is right-aligned with two decimals: "-1234.50" takes 8 characters, and two
    // blanks fill the width of 10.
    EXPECT_EQ(t->record().raw(1), "  -1234.50");
    EXPECT_EQ(*t->getDate("DATUM"), "20240229");
    EXPECT_EQ(**t->getLogical("AKTIV"), true);
    EXPECT_EQ(*t->getMemo("NOTIZ"), "Erste Notiz");
    EXPECT_EQ(t->getText("NOPE").error().code, ErrorCode::NotFound);
    EXPECT_EQ(t->getNumber("NAME").error().code, ErrorCode::Type);
}

TEST_F(TableTest, ValueThatDoesNotFitIsAnErrorAndLeavesTheField)
{
    auto t = openTable(path);
    ASSERT_TRUE(t->append().ok());
    // With two decimals the value needs 11 characters, "12345678.90", but the field has 10.
    EXPECT_EQ(t->putNumber("BETRAG", 12345678.9).error().code, ErrorCode::Overflow);
    EXPECT_EQ(t->putText("NAME", std::string(21, 'x')).error().code, ErrorCode::Overflow);
    // Still blank as append left it, so the refused number was not written in part.
    EXPECT_EQ(t->record().raw(1), "          ");
}

TEST_F(TableTest, SharedWritesNeedTheRecordLock)
{
    {
        auto t = openTable(path);
        appendNamed(*t, "A", 1);
        ASSERT_TRUE(t->unlockAll().ok());
    }
    // A fresh open stands on the first record without a lock, unlike the object that appended it.
    auto t = openTable(path);
    EXPECT_EQ(t->putText("NAME", "B").error().code, ErrorCode::Locked);
    ASSERT_TRUE(t->lockRecord().ok());
    EXPECT_TRUE(t->putText("NAME", "B").ok());
    ASSERT_TRUE(t->unlockAll().ok());
    auto other = openTable(path);
    EXPECT_EQ(*other->getText("NAME"), "B" + std::string(19, ' '));
}

TEST_F(TableTest, DeletedRecordsHiddenPerOpen)
{
    auto t = openTable(path);
    for (const char* n : {"A", "B", "C", "D"})
        appendNamed(*t, n, 1);
    ASSERT_TRUE(t->goTo(2).ok());
    ASSERT_TRUE(t->lockRecord().ok());
    ASSERT_TRUE(t->deleteRecord().ok());
    ASSERT_TRUE(t->goTo(4).ok());
    ASSERT_TRUE(t->lockRecord().ok());
    ASSERT_TRUE(t->deleteRecord().ok());
    ASSERT_TRUE(t->unlockAll().ok());
    EXPECT_EQ(visibleNames(*t), (std::vector<std::string>{"A", "B", "C", "D"}));

    auto hidden = openTable(path, OpenOptions{.deletedHidden = true});
    EXPECT_EQ(visibleNames(*hidden), (std::vector<std::string>{"A", "C"}));
    // Record 4 is deleted, so the last visible one is 3. Going back skips 2 and reaches 1; one
    // more step sets bof but stays on record 1.
    ASSERT_TRUE(hidden->goBottom().ok());
    EXPECT_EQ(hidden->recno(), 3u);
    ASSERT_TRUE(hidden->skip(-1).ok());
    EXPECT_EQ(hidden->recno(), 1u);
    ASSERT_TRUE(hidden->skip(-1).ok());
    EXPECT_TRUE(hidden->bof());
    EXPECT_EQ(hidden->recno(), 1u);
    // Hiding affects moving through the table only: a direct goTo still reaches a deleted record.
    ASSERT_TRUE(hidden->goTo(2).ok());
    EXPECT_TRUE(hidden->deleted());
    ASSERT_TRUE(hidden->recall().error().code == ErrorCode::Locked);
}

TEST_F(TableTest, PackKeepsLiveRecordsWithTheirMemos)
{
    {
        auto t = openTable(path);
        for (int i = 0; i < 6; ++i) {
            appendNamed(*t, "N" + std::to_string(i), i);
            // Length and letter both depend on i, so a memo attached to the wrong record would
            // show: N4 has 400 times 'e', N0 an empty memo.
            ASSERT_TRUE(t->putMemo("NOTIZ", std::string(100 * i, char('a' + i))).ok());
            if (i % 2) {
                ASSERT_TRUE(t->deleteRecord().ok());
            }
        }
    }
    auto t = openTable(path, OpenOptions{.exclusive = true});
    Status packed = TableMaintenance::pack(*t);
    ASSERT_TRUE(packed.ok()) << packed.error().message << " " << packed.error().context;
    EXPECT_EQ(*t->recordCount(), 3u);
    EXPECT_EQ(visibleNames(*t), (std::vector<std::string>{"N0", "N2", "N4"}));
    // N4 was record 5 and is record 3 now that N1, N3 and N5 are gone. Its memo must have moved
    // along with it.
    ASSERT_TRUE(t->goTo(3).ok());
    EXPECT_EQ(*t->getMemo("NOTIZ"), std::string(400, 'e'));
    ASSERT_TRUE(t->goTo(1).ok());
    EXPECT_EQ(*t->getMemo("NOTIZ"), "");
    EXPECT_FALSE(std::filesystem::exists(folder.file("~new.KUNDEN.DBF")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("~ready.KUNDEN.DBF")));
}

TEST_F(TableTest, PackAndZapNeedExclusiveOpen)
{
    auto t = openTable(path);
    EXPECT_EQ(TableMaintenance::pack(*t).error().code, ErrorCode::Locked);
    EXPECT_EQ(TableMaintenance::zap(*t).error().code, ErrorCode::Locked);
}

TEST_F(TableTest, ZapEmptiesTableAndMemo)
{
    auto t = openTable(path, OpenOptions{.exclusive = true});
    appendNamed(*t, "A", 1);
    ASSERT_TRUE(t->putMemo("NOTIZ", "x").ok());
    ASSERT_TRUE(TableMaintenance::zap(*t).ok());
    EXPECT_EQ(*t->recordCount(), 0u);
    EXPECT_TRUE(t->eof());
    // 512 bytes are the header of the memo file alone, so the old memo text is gone as well.
    EXPECT_EQ(std::filesystem::file_size(folder.file("KUNDEN.FPT")), 512u);
    appendNamed(*t, "B", 2);
    EXPECT_EQ(visibleNames(*t), std::vector<std::string>{"B"});
}

TEST_F(TableTest, CopyToWritesTheVisibleRecords)
{
    {
        auto t = openTable(path, OpenOptions{.deletedHidden = true});
        for (const char* n : {"A", "B", "C"})
            appendNamed(*t, n, 1);
        // Needs no lockRecord, because C was appended last and is still locked. Record 2 below has
        // lost its lock to the later append and must be locked again.
        ASSERT_TRUE(t->putMemo("NOTIZ", "memo of C").ok());
        ASSERT_TRUE(t->goTo(2).ok());
        ASSERT_TRUE(t->lockRecord().ok());
        ASSERT_TRUE(t->deleteRecord().ok());
        ASSERT_TRUE(TableMaintenance::copyTo(*t, folder.file("copy.dbf").string()).ok());
    }
    auto copy = openTable(folder.file("copy.dbf").string());
    EXPECT_EQ(visibleNames(*copy), (std::vector<std::string>{"A", "C"}));
    ASSERT_TRUE(copy->goTo(2).ok());
    EXPECT_EQ(*copy->getMemo("NOTIZ"), "memo of C");
}

TEST_F(TableTest, ExclusiveOpenConflictsWithAnyOther)
{
    EXPECT_FALSE(*Table::isOpenAnywhere(path));
    auto shared = openTable(path);
    EXPECT_TRUE(*Table::isOpenAnywhere(folder.file("kunden.dbf").string()));
    EXPECT_EQ(Table::open(path, OpenOptions{.exclusive = true}).error().code, ErrorCode::Locked);
    shared.reset();
    EXPECT_FALSE(*Table::isOpenAnywhere(path));
    auto exclusive = openTable(path, OpenOptions{.exclusive = true});
    EXPECT_EQ(Table::open(path).error().code, ErrorCode::Locked);
    EXPECT_TRUE(*Table::isOpenAnywhere(path));
}

TEST_F(TableTest, TwoObjectsOfOneProcessConflictOnRecordLocks)
{
    auto a = openTable(path);
    appendNamed(*a, "A", 1);
    appendNamed(*a, "B", 2);
    auto b = openTable(path);
    auto c = openTable(path);
    // Object a still holds record 2 from its last append, despite the commit. Record 1 is free
    // again since that same append.
    EXPECT_EQ(b->lockRecord(2).error().code, ErrorCode::Locked);
    EXPECT_TRUE(b->lockRecord(1).ok());
    EXPECT_EQ(c->lockRecord(1).error().code, ErrorCode::Locked);
    EXPECT_EQ(c->lockFile().error().code, ErrorCode::Locked);
    a.reset(); // closing one object keeps the locks of the others
    EXPECT_EQ(c->lockRecord(1).error().code, ErrorCode::Locked);
    // Record 2 was locked by a, and closing a released it.
    EXPECT_TRUE(c->lockRecord(2).ok());
    ASSERT_TRUE(b->unlockAll().ok());
    ASSERT_TRUE(c->unlockAll().ok());
    EXPECT_TRUE(c->lockFile().ok());
    EXPECT_EQ(b->lockRecord(1).error().code, ErrorCode::Locked);
}

TEST_F(TableTest, MovingRereadsRecordsChangedByOthers)
{
    auto a = openTable(path);
    appendNamed(*a, "A", 1);
    auto b = openTable(path);
    // Object b has now seen the table with one record and the old name, so the checks below would
    // fail if it relied on what it had read before.
    EXPECT_EQ(*b->recordCount(), 1u);
    ASSERT_TRUE(a->putText("NAME", "changed").ok());
    ASSERT_TRUE(a->unlockAll().ok());
    appendNamed(*a, "second", 2);
    ASSERT_TRUE(a->unlockAll().ok());
    ASSERT_TRUE(b->goTo(1).ok());
    EXPECT_EQ(b->getText("NAME")->substr(0, 7), "changed");
    // The skip reaches a record appended after b was opened, so the end of the table is judged by
    // the current record count.
    ASSERT_TRUE(b->skip().ok());
    EXPECT_FALSE(b->eof());
    EXPECT_EQ(b->recno(), 2u);
}

TEST_F(TableTest, AppendWhileAnotherHoldsTheFileLockWritesNothing)
{
    auto a = openTable(path);
    appendNamed(*a, "A", 1);
    ASSERT_TRUE(a->lockFile().ok());
    auto b = openTable(path);
    EXPECT_EQ(b->append().error().code, ErrorCode::Locked);
    // The refused append must not leave an empty record behind or raise the count.
    EXPECT_EQ(*b->recordCount(), 1u);
    ASSERT_TRUE(a->unlockFile().ok());
    EXPECT_TRUE(b->append().ok());
    EXPECT_EQ(*b->recordCount(), 2u);
}
