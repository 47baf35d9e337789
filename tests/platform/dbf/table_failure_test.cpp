// Writes that fail half-way: an index update, an append, the swap of a pack, a value an index build
// cannot read. Whatever fails, the table and its index agree afterwards and nothing is reported done
// that is not.
#include "cdx_test_table.h"

#include "platform/dbf/table_check.h"
#include "platform/dbf/table_maintenance.h"

#include "fault_env.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

using namespace cdxtest;
using telv::test::FaultEnv;

namespace {

class TableFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        IndexedTable t(folder);
        t.appendNumbered(5);
        t.tag("NAME", "UPPER(NAME)");
        t.tag("NR", "NR");
        dbf = t.dbfPath;
        cdx = t.cdxPath;
    }
    std::unique_ptr<Table> open(OpenOptions options = {})
    {
        auto t = Table::open(dbf, options);
        EXPECT_TRUE(t.ok()) << describe(t);
        EXPECT_NE(t.ok() ? (*t)->index() : nullptr, nullptr);
        return t.ok() ? std::move(*t) : nullptr;
    }
    std::string nameOnDisk(std::uint32_t recno)
    {
        auto table = Table::openWithoutIndex(dbf).value();  // the record refers to its layout
        auto record = table->readRecord(recno);
        std::string name(record->raw(0));
        return name.substr(0, name.find_last_not_of(' ') + 1);
    }
    // Record numbers found under the NAME tag for a name.
    std::uint32_t seekName(const std::string& name)
    {
        auto t = open();
        auto order = t->index()->order("NAME");
        auto found = t->seek(**order, runtime::upper(name, runtime::CodePage::Cp850), false, false);
        EXPECT_TRUE(found.ok()) << describe(found);
        return found.ok() && *found ? t->recno() : 0;
    }
    void expectSound()
    {
        Status checked = TableCheck::run(dbf);
        EXPECT_TRUE(checked.ok()) << describe(checked);
    }

    telv::test::TempDataFolder folder;
    std::string dbf, cdx;
};

} // namespace

// A commit writes: the journal (made at the first change, 1), its note (2), the record (3), then the
// index (mark 4, pages, clear).
TEST_F(TableFailureTest, IndexUpdateThatFailsTakesTheRecordBackAndTheRetryWorks)
{
    for (int write : {4, 5, 6}) {
        SCOPED_TRACE("failing write " + std::to_string(write));
        FaultEnv env;
        auto t = open(OpenOptions{.env = &env});
        ASSERT_TRUE(t->goTo(2).ok());
        ASSERT_TRUE(t->lockRecord().ok());
        const std::string name = "Changed" + std::to_string(write);
        ASSERT_TRUE(t->putText("NAME", name).ok());
        env.inject(FaultEnv::Step::Write, write, FaultEnv::Action::Fail);
        Status committed = t->commit();
        ASSERT_FALSE(committed.ok());
        EXPECT_EQ(committed.error().code, ErrorCode::IoError);
        // Not done: the record is as before, and table and index agree.
        EXPECT_EQ(nameOnDisk(2), "N2");
        expectSound();
        EXPECT_EQ(seekName("N2"), 2u);
        // Still pending: another try writes it.
        env.clear();
        ASSERT_TRUE(t->commit().ok());
        ASSERT_TRUE(t->unlockAll().ok());
        EXPECT_EQ(nameOnDisk(2), name);
        expectSound();
        EXPECT_EQ(seekName(name), 2u);
        EXPECT_EQ(seekName("N2"), 0u);
        // Back for the next round.
        ASSERT_TRUE(t->goTo(2).ok());
        ASSERT_TRUE(t->lockRecord().ok());
        ASSERT_TRUE(t->putText("NAME", "N2").ok());
        ASSERT_TRUE(t->unlockAll().ok());
    }
}

TEST_F(TableFailureTest, IndexLockHeldElsewhereTakesTheRecordBack)
{
    auto t = open(OpenOptions{.indexLockTimeoutMs = 50});
    auto holder = open();
    auto& held = dynamic_cast<CdxIndex&>(*holder->index());
    ASSERT_TRUE(t->goTo(3).ok());
    ASSERT_TRUE(t->lockRecord().ok());
    ASSERT_TRUE(t->putText("NAME", "Waiting").ok());
    ASSERT_TRUE(held.file().lock().ok());
    EXPECT_EQ(t->commit().error().code, ErrorCode::Locked);
    EXPECT_EQ(nameOnDisk(3), "N3");
    ASSERT_TRUE(held.file().unlock().ok());
    ASSERT_TRUE(t->unlockAll().ok());
    EXPECT_EQ(nameOnDisk(3), "Waiting");
    expectSound();
}

TEST_F(TableFailureTest, AppendThatFailsLeavesNoRecordAndNoLock)
{
    const auto size = std::filesystem::file_size(dbf);
    // An append writes to the table file the blank record (1), then the count (2); its keys wait
    // for the record's first commit.
    for (int write : {1, 2}) {
        SCOPED_TRACE("failing write " + std::to_string(write));
        FaultEnv env;
        auto t = open(OpenOptions{.env = &env});
        env.inject(FaultEnv::Step::Write, write, FaultEnv::Action::Fail, ".dbf");
        EXPECT_FALSE(t->append().ok());
        EXPECT_EQ(*t->recordCount(), 5u);
        // Shared, the file never gets shorter: a written slot stays as the next append's.
        const auto grown = std::filesystem::file_size(dbf) - size;
        EXPECT_TRUE(grown == 0 || grown == t->header().recordLength()) << grown;
        expectSound();
        // No record 6 is left locked: another station appends it, then this one appends record 7.
        auto other = open();
        ASSERT_TRUE(other->append().ok());
        EXPECT_EQ(other->recno(), 6u);
        ASSERT_TRUE(other->unlockAll().ok());
        ASSERT_TRUE(t->append().ok());
        EXPECT_EQ(t->recno(), 7u);
        ASSERT_TRUE(t->unlockAll().ok());
        expectSound();
        // Back to five records.
        t.reset();
        other.reset();
        auto exclusive = open(OpenOptions{.exclusive = true});
        for (std::uint32_t r : {6u, 7u}) {
            ASSERT_TRUE(exclusive->goTo(r).ok());
            ASSERT_TRUE(exclusive->deleteRecord().ok());
        }
        exclusive->setDeletedHidden(true);
        ASSERT_TRUE(TableMaintenance::pack(*exclusive).ok());
    }
}

// An appended record's keys go to the index with its first commit. When that index update fails,
// the record stays blank and out of the index (its append's journal note covers it), and the retry
// writes the final keys only.
TEST_F(TableFailureTest, FirstCommitOfAnAppendThatFailsInItsIndexKeepsTheRecordBlankUntilTheRetry)
{
    // The first commit writes the record (1), then the index (bookkeeping 2, mark 3, pages, mark
    // cleared); nothing else. NR stays blank: its key is the one the blank record had.
    for (int write : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE("failing write " + std::to_string(write));
        FaultEnv env;
        auto t = open(OpenOptions{.env = &env});
        ASSERT_TRUE(t->append().ok());
        ASSERT_EQ(t->recno(), 6u);
        const std::string name = "Neu" + std::to_string(write);
        ASSERT_TRUE(t->putText("NAME", name).ok());
        env.inject(FaultEnv::Step::Write, write, FaultEnv::Action::Fail);
        EXPECT_FALSE(t->commit().ok());
        EXPECT_EQ(nameOnDisk(6), "");
        EXPECT_EQ(seekName(name), 0u);
        expectSound();  // record 6 is its writer's, named by its journal
        env.clear();
        ASSERT_TRUE(t->commit().ok());
        ASSERT_TRUE(t->unlockAll().ok());
        EXPECT_EQ(nameOnDisk(6), name);
        EXPECT_EQ(seekName(name), 6u);
        t.reset();
        EXPECT_FALSE(IndexJournal::anyFor(dbf));
        expectSound();  // now every record is compared: no blank key of record 6 is left
        auto exclusive = open(OpenOptions{.exclusive = true});
        ASSERT_TRUE(exclusive->goTo(6).ok());
        ASSERT_TRUE(exclusive->deleteRecord().ok());
        exclusive->setDeletedHidden(true);
        ASSERT_TRUE(TableMaintenance::pack(*exclusive).ok());
    }
}

// The appending station sees its new record in its own order before the first commit, another
// station's repair meanwhile indexes the blank record, and the first commit leaves only the final
// keys behind.
TEST_F(TableFailureTest, AppendedRecordIsInItsOwnOrderAtOnceAndARepairBeforeItsCommitLeavesNoBlankKey)
{
    auto t = open();
    ASSERT_TRUE(t->append().ok());
    auto order = t->index()->order("NAME");
    ASSERT_TRUE(order.ok());
    t->setOrder(*order);
    ASSERT_TRUE(t->goTop().ok());  // moving commits: the blank keys go to the index
    EXPECT_EQ(t->recno(), 6u);     // a blank name sorts first
    t->setOrder(nullptr);
    ASSERT_TRUE(t->append().ok());
    ASSERT_EQ(t->recno(), 7u);
    // Another station's index update stops after the repair mark: the next writer rebuilds the
    // trees from the records, blank record 7 included.
    {
        FaultEnv env;
        auto other = open(OpenOptions{.env = &env});
        ASSERT_TRUE(other->goTo(2).ok());
        ASSERT_TRUE(other->lockRecord().ok());
        ASSERT_TRUE(other->putText("NAME", "Anders").ok());
        env.inject(FaultEnv::Step::Write, 3, FaultEnv::Action::Fail, ".cdx");  // the first page
        EXPECT_FALSE(other->commit().ok());
        std::ifstream file(cdx, std::ios::binary);
        char mark[4] = {};
        file.seekg(CdxTagHeader::State::kRepairMarkAt);
        file.read(mark, sizeof mark);
        EXPECT_NE(std::string(mark, sizeof mark), std::string(4, '\0')) << "the index is not marked for repair";
        env.clear();
        ASSERT_TRUE(other->commit().ok());  // repairs, then changes record 2
        ASSERT_TRUE(other->unlockAll().ok());
    }
    ASSERT_TRUE(t->putText("NAME", "Sieben").ok());
    ASSERT_TRUE(t->putNumber("NR", 7).ok());
    ASSERT_TRUE(t->commit().ok());
    ASSERT_TRUE(t->unlockAll().ok());
    EXPECT_EQ(seekName("Sieben"), 7u);
    EXPECT_EQ(seekName("Anders"), 2u);
    t.reset();
    expectSound();
}

// Another station keeps pages of the index in its cache: a writer that stops half-way through its
// flush must not leave them looking current.
TEST_F(TableFailureTest, FlushThatStopsHalfWayIsNeverReadAsCurrent)
{
    const auto walk = [](Table& t) {
        t.setOrder(*t.index()->order("NAME"));
        std::vector<std::uint32_t> recnos;
        for (Status s = t.goTop(); s.ok() && !t.eof(); s = t.skip())
            recnos.push_back(t.recno());
        return recnos;
    };
    // The writer makes its journal, notes, writes the record and sets the index's mark (writes 1
    // to 4; a mapped index file takes its bookkeeping in two writes, the mark last); then the
    // pages and the final bookkeeping fail.
    for (int afterMark : {1, 2}) {
        auto reader = open();
        const int write = afterMark + (static_cast<CdxIndex*>(reader->index())->file().counterMapped() ? 5 : 4);
        SCOPED_TRACE("failing write " + std::to_string(write));
        const std::vector<std::uint32_t> cached = walk(*reader);
        ASSERT_EQ(cached.size(), 5u);
        {
            FaultEnv env;
            auto writer = open(OpenOptions{.env = &env});
            ASSERT_TRUE(writer->goTo(1).ok());
            ASSERT_TRUE(writer->lockRecord().ok());
            ASSERT_TRUE(writer->putText("NAME", "ZZ" + std::to_string(write)).ok());
            env.inject(FaultEnv::Step::Write, write, FaultEnv::Action::FailOnwards);
            EXPECT_FALSE(writer->commit().ok());
        }
        // The reader that had pages cached sees what a newcomer sees.
        const std::vector<std::uint32_t> seen = walk(*reader);
        EXPECT_EQ(seen, walk(*open()));
        EXPECT_EQ(seen.size(), 5u);
        expectSound();
    }
}

// The swap of a pack renames: table to ready, memo, index, away the old index, ready to table.
TEST_F(TableFailureTest, PackWhoseSwapFailsLeavesTheObjectOnConsistentFilesOrClosed)
{
    for (int rename = 1; rename <= 6; ++rename) {
        SCOPED_TRACE("failing rename " + std::to_string(rename));
        const std::string late = "Late" + std::to_string(rename);
        bool appended = false;
        {
            FaultEnv env;
            auto t = open(OpenOptions{.exclusive = true, .env = &env});
            ASSERT_TRUE(t->goTo(1).ok());
            ASSERT_TRUE(t->deleteRecord().ok());
            env.inject(FaultEnv::Step::Rename, rename, FaultEnv::Action::Fail);
            (void)TableMaintenance::pack(*t);
            env.clear();
            // Whatever the object still does lands in the table that opens next.
            if (t->isOpen()) {
                ASSERT_TRUE(t->append().ok());
                ASSERT_TRUE(t->putText("NAME", late).ok());
                ASSERT_TRUE(t->close().ok());
                appended = true;
            }
        }
        expectSound();
        auto t = open();
        std::vector<std::string> names;
        for (Status s = t->goTop(); s.ok() && !t->eof(); s = t->skip())
            names.push_back(nameOnDisk(t->recno()));
        EXPECT_TRUE(std::find(names.begin(), names.end(), "N2") != names.end());
        EXPECT_EQ(std::find(names.begin(), names.end(), late) != names.end(), appended);
        EXPECT_FALSE(std::filesystem::exists(folder.file("~ready.KUNDEN.dbf")));
    }
}

namespace {

// The real file system, but once the index file has been written, the next release of its index
// lock runs `then` (another station's work between this station's lock hold and its next one).
class AfterIndexWrite : public Env {
public:
    std::function<void()> then;
    Status write(int fd, std::uint64_t offset, const void* data, std::size_t size, const std::string& path) override
    {
        m_written = m_written || path.ends_with(".cdx");
        return Env::write(fd, offset, data, size, path);
    }
    Status unlock(int fd, LockRange range, const std::string& path) override
    {
        Status released = Env::unlock(fd, range, path);
        if (m_written && then && range.start == LockScheme::index().start && path.ends_with(".cdx"))
            std::exchange(then, nullptr)();
        return released;
    }

private:
    bool m_written = false;
};

} // namespace

// A station repairs the index that a writer left marked, and right after its repair another writer
// stops half-way and marks it again: the station repairs again instead of failing its walk.
TEST_F(TableFailureTest, WalkThatMeetsAFreshMarkAfterItsRepairRepairsAgain)
{
    const auto markedByAFailedChange = [&](const std::string& name) {
        FaultEnv env;
        auto other = open(OpenOptions{.env = &env});
        ASSERT_TRUE(other->goTo(2).ok());
        ASSERT_TRUE(other->lockRecord().ok());
        ASSERT_TRUE(other->putText("NAME", name).ok());
        env.inject(FaultEnv::Step::Write, 3, FaultEnv::Action::FailOnwards, ".cdx");  // the pages after the mark
        EXPECT_FALSE(other->commit().ok());
    };
    AfterIndexWrite env;
    auto t = open(OpenOptions{.env = &env});
    markedByAFailedChange("Anders");
    env.then = [&] { markedByAFailedChange("Wieder"); };
    auto order = t->index()->order("NAME");
    ASSERT_TRUE(order.ok());
    auto found = t->seek(**order, "N4", false, false);
    ASSERT_TRUE(found.ok()) << describe(found);
    EXPECT_TRUE(*found);
    EXPECT_EQ(t->recno(), 4u);
    EXPECT_EQ(env.then, nullptr) << "no other writer came between the repair and the walk";
    t.reset();
    expectSound();
}

// The folder's sync after the renames is the last step of a swap. Whichever sync fails, the object
// goes on with the files in place, so that its next append reaches the table and its index.
TEST_F(TableFailureTest, SwapWhoseSyncFailsLeavesTheObjectOnTheFilesInPlace)
{
    const std::string tableBytes = readAll(dbf);
    const std::string indexBytes = readAll(cdx);
    const std::pair<const char*, std::function<Status(Table&)>> operations[] = {
        {"pack", TableMaintenance::pack},
        {"zap", TableMaintenance::zap},
        {"reindex", TableMaintenance::reindex},
        {"append", [](Table& t) {
             TableMaintenance::NewRecord added{RecordBuffer(t.header()), {}};
             EXPECT_TRUE(added.record.setText(*t.fieldIndex("NAME"), "Bulk").ok());
             return TableMaintenance::appendAll(t, {added});
         }}};
    for (const auto& [what, operation] : operations) {
        for (int sync = 1;; ++sync) {
            SCOPED_TRACE(std::string(what) + ", failing sync " + std::to_string(sync));
            std::ofstream(dbf, std::ios::binary | std::ios::trunc) << tableBytes;
            std::ofstream(cdx, std::ios::binary | std::ios::trunc) << indexBytes;
            bool reached = false;
            {
                FaultEnv env;
                auto t = open(OpenOptions{.exclusive = true, .env = &env});
                ASSERT_TRUE(t->goTo(1).ok());
                ASSERT_TRUE(t->deleteRecord().ok());
                env.inject(FaultEnv::Step::Sync, sync, FaultEnv::Action::Fail);
                (void)operation(*t);
                reached = env.count(FaultEnv::Step::Sync) >= sync;
                env.clear();
                ASSERT_TRUE(t->isOpen());
                ASSERT_TRUE(t->append().ok());
                ASSERT_TRUE(t->putText("NAME", "Late").ok());
                ASSERT_TRUE(t->putNumber("NR", 99).ok());
                ASSERT_TRUE(t->close().ok());
            }
            expectSound();
            const std::uint32_t late = seekName("Late");
            EXPECT_NE(late, 0u);
            if (late != 0)
                EXPECT_EQ(nameOnDisk(late), "Late");
            if (!reached)
                break;
        }
    }
}

TEST_F(TableFailureTest, UnreadableValueStopsReindexAndPackWithNothingChangedAndNamesRecordFieldAndTag)
{
    // Record 3's number holds letters.
    {
        auto t = Table::openWithoutIndex(dbf).value();
        const std::uint64_t offset = t->header().length() + 2u * t->header().recordLength() +
                                     t->fields()[*t->fieldIndex("NR")].offset;
        std::fstream f(dbf, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(std::streamoff(offset));
        f.write("   abc  ", 8);
    }
    {
        auto t = open(OpenOptions{.exclusive = true});
        ASSERT_TRUE(t->goTo(1).ok());
        ASSERT_TRUE(t->deleteRecord().ok());
    }
    const std::string tableBytes = readAll(dbf);
    const std::string indexBytes = readAll(cdx);
    auto t = open(OpenOptions{.exclusive = true});
    for (const char* what : {"reindex", "pack"}) {
        SCOPED_TRACE(what);
        Status s = std::string(what) == "reindex" ? TableMaintenance::reindex(*t) : TableMaintenance::pack(*t);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error().code, ErrorCode::Corruption);
        const std::string text = describe(s.error());
        EXPECT_NE(text.find("record 3"), std::string::npos) << text;
        EXPECT_NE(text.find("tag NR"), std::string::npos) << text;
        EXPECT_NE(text.find("Feld NR"), std::string::npos) << text;
        EXPECT_EQ(text.find("Position"), std::string::npos) << text;
        EXPECT_EQ(text.find("~"), std::string::npos) << text;
        EXPECT_EQ(readAll(cdx), indexBytes);
        EXPECT_EQ(*t->recordCount(), 5u);
        ASSERT_EQ(dynamic_cast<CdxIndex&>(*t->index()).tagList().size(), 2u);
    }
    t.reset();
    EXPECT_EQ(readAll(dbf), tableBytes);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_NE(entry.path().filename().string()[0], '~') << entry.path();
}
