// An appended record's keys wait for its first commit. Whatever happens in between (a kill, a
// repair by another station, any other use of the table), the table check finds record and index
// agreeing afterwards, and no committed record goes missing from another station's view.
#include "five_records_fixture.h"

#include "platform/dbf/cdx_position.h"
#include "platform/dbf/index_journal.h"
#include "platform/dbf/table_check.h"
#include "platform/dbf/table_maintenance.h"

#include "fault_env.h"

#include <fcntl.h>
#include <functional>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>

using namespace cdxtest;
using telv::test::FaultEnv;

namespace {

class HoldBackTest : public FiveRecordsTest {
protected:
    // The record numbers in NAME order as another station sees them.
    static std::vector<std::uint32_t> byName(Table& t)
    {
        t.setOrder(*t.index()->order("NAME"));
        std::vector<std::uint32_t> recnos;
        Status moved = t.goTop();
        for (; moved.ok() && !t.eof(); moved = t.skip())
            recnos.push_back(t.recno());
        EXPECT_TRUE(moved.ok()) << describe(moved);
        t.setOrder(nullptr);
        return recnos;
    }
    std::uint32_t seekName(const std::string& name)
    {
        auto t = open();
        auto found = t->seek(**t->index()->order("NAME"), runtime::upper(name, runtime::CodePage::Cp850), false, false);
        EXPECT_TRUE(found.ok()) << describe(found);
        return found.ok() && *found ? t->recno() : 0;
    }
    // Another station's index flush fails after the repair mark; its retry repairs the index from
    // the records (a blank record held back elsewhere included) and then changes record 2.
    void repairElsewhere(const std::string& name)
    {
        FaultEnv env;
        auto other = open(OpenOptions{.env = &env});
        ASSERT_TRUE(other->goTo(2).ok());
        ASSERT_TRUE(other->lockRecord().ok());
        ASSERT_TRUE(other->putText("NAME", name).ok());
        env.inject(FaultEnv::Step::Write, 3, FaultEnv::Action::Fail, ".cdx");
        ASSERT_FALSE(other->commit().ok());
        env.clear();
        ASSERT_TRUE(other->commit().ok());
        ASSERT_TRUE(other->unlockAll().ok());
    }
    // Runs `body` in a child process and waits for it; true when it was killed.
    static bool killedIn(const std::function<void()>& body)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            body();
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

// Another station opens the table right after a writer made its journal, before the writer has
// locked it (a loaded machine may stop the writer there for a while): the opener's replay meets a
// journal that looks orphaned.
class OpenerBeforeJournalLock : public FaultEnv {
public:
    std::function<void()> opener;

    Status tryLock(int fd, LockRange range, LockKind kind, const std::string& path) override
    {
        if (opener && path.ends_with(".jnl"))
            std::exchange(opener, nullptr)();
        return FaultEnv::tryLock(fd, range, kind, path);
    }
};

// What a writer does after it opened the table; the kill loop stops it before (or in the middle of)
// each of its changes in turn.
struct KilledWriter {
    const char* name;
    std::function<void(Table&)> run;
};

} // namespace

TEST_F(HoldBackTest, WriterKilledAnywhereAroundAHeldBackAppendLeavesTableAndIndexAgreeing)
{
    const auto fill = [](Table& t, const std::string& name, double nr) {
        ASSERT_TRUE(t.putText("NAME", name).ok());
        ASSERT_TRUE(t.putNumber("NR", nr).ok());
    };
    const std::vector<KilledWriter> writers = {
        {"another record changed before the first commit",
         [&](Table& t) {
             ASSERT_TRUE(t.append().ok());
             ASSERT_TRUE(t.goTo(3).ok());
             ASSERT_TRUE(t.lockRecord().ok());
             fill(t, "Drei", 33);
             ASSERT_TRUE(t.commit().ok());
             ASSERT_TRUE(t.goTo(6).ok());
             fill(t, "Sechs", 6);
             ASSERT_TRUE(t.unlockAll().ok());
         }},
        {"two appends in a row",
         [&](Table& t) {
             ASSERT_TRUE(t.append().ok());
             ASSERT_TRUE(t.append().ok());
             fill(t, "Sieben", 7);
             ASSERT_TRUE(t.unlockAll().ok());
         }},
        {"a repair elsewhere before the first commit",
         [&](Table& t) {
             ASSERT_TRUE(t.append().ok());
             repairElsewhere("Anders");
             fill(t, "Sechs", 6);
             ASSERT_TRUE(t.unlockAll().ok());
         }},
        {"a deletion as the first change",
         [&](Table& t) {
             ASSERT_TRUE(t.append().ok());
             ASSERT_TRUE(t.deleteRecord().ok());
             ASSERT_TRUE(t.close().ok());
         }},
    };
    for (const KilledWriter& writer : writers)
        for (FaultEnv::Action action : {FaultEnv::Action::Kill, FaultEnv::Action::Tear}) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(std::string(writer.name) + (action == FaultEnv::Action::Tear ? ", torn" : ", killed") +
                             " at change " + std::to_string(n));
                restart();
                const bool killed = killedIn([&] {
                    FaultEnv env;
                    auto t = open(OpenOptions{.env = &env});
                    env.inject(FaultEnv::Step::Change, n, action);
                    writer.run(*t);
                });
                expectSound();
                {
                    auto t = open();
                    EXPECT_EQ(byName(*t).size(), *t->recordCount());
                }
                EXPECT_FALSE(IndexJournal::anyFor(dbf));
                if (HasFailure() || !killed || n > 300)
                    break;
            }
            if (HasFailure())
                return;
        }
}

// Whatever the appending station does before the first commit writes or keeps the blank keys; the
// record is in the index afterwards, once, and nothing of the append's note is left.
TEST_F(HoldBackTest, AnyUseOfTheTableBeforeTheFirstCommitKeepsTheAppendedRecordIndexed)
{
    struct Use {
        const char* name;
        bool exclusive;
        std::function<Status(Table&)> run;
    };
    const std::vector<Use> uses = {
        {"goTo", false, [](Table& t) { return t.goTo(2); }},
        {"skip", false, [](Table& t) { return t.skip(-1); }},
        {"seek", false,
         [](Table& t) { return Status(t.seek(**t.index()->order("NAME"), "N3", false, false).ok() ? success() : makeError(ErrorCode::IoError, "seek", "")); }},
        {"unlockAll", false, [](Table& t) { return t.unlockAll(); }},
        {"close", false, [](Table& t) { return t.close(); }},
        {"lockFile", false, [](Table& t) { return t.lockFile(); }},
        {"deleteRecord", false, [](Table& t) { return t.deleteRecord(); }},
        {"recall", false, [](Table& t) { return t.recall(); }},
        {"tags", false, [](Table& t) { return Status(t.index()->tags().ok() ? success() : makeError(ErrorCode::IoError, "tags", "")); }},
        {"destroyed", false, [](Table&) { return success(); }},
        // A grid's scroll bar asks for the new record's place in its order (a blank name sorts first).
        {"relative position", false,
         [](Table& t) {
             auto& index = dynamic_cast<CdxIndex&>(*t.index());
             auto* order = dynamic_cast<CdxOrder*>(*index.order("NAME"));
             auto place = cdxRelativePosition(*order, index, t.recno(), t.record());
             EXPECT_TRUE(place.ok() && *place == 0.0);
             auto first = cdxRecordAt(*order, index, 0.0);
             EXPECT_TRUE(first.ok() && *first == 6u);
             return success();
         }},
        {"pack", true, [](Table& t) { return TableMaintenance::pack(t); }},
        {"zap", true, [](Table& t) { return TableMaintenance::zap(t); }},
        {"reindex", true, [](Table& t) { return TableMaintenance::reindex(t); }},
        {"exclusive close", true, [](Table& t) { return t.close(); }},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.name);
        restart();
        {
            auto t = open(OpenOptions{.exclusive = use.exclusive});
            ASSERT_TRUE(t->append().ok());
            Status used = use.run(*t);
            EXPECT_TRUE(used.ok()) << describe(used);
            if (t->isOpen()) {
                // The record in its own station's NAME order now; then a change goes to it.
                std::vector<std::uint32_t> seen = byName(*t);
                const std::uint32_t count = *t->recordCount();
                EXPECT_EQ(seen.size(), count);
                if (count == 6) {
                    ASSERT_TRUE(t->goTo(6).ok());
                    ASSERT_TRUE(t->lockRecord().ok());
                    ASSERT_TRUE(t->putText("NAME", "Sechs").ok());
                    ASSERT_TRUE(t->unlockAll().ok());
                }
            }
        }
        EXPECT_FALSE(IndexJournal::anyFor(dbf));
        expectSound();
        auto t = open();
        EXPECT_EQ(byName(*t).size(), *t->recordCount());
    }
}

// Another station sees every committed record while the first holds an append back, and the
// table check there leaves the held-back record alone.
TEST_F(HoldBackTest, SecondStationSeesEveryCommittedRecordWhileAnAppendIsHeldBack)
{
    auto first = open();
    auto second = open();
    ASSERT_TRUE(first->append().ok());
    EXPECT_EQ(byName(*second), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(byName(*open(OpenOptions{.readOnly = true})), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
    expectSound();
    ASSERT_TRUE(second->append().ok());
    ASSERT_EQ(second->recno(), 7u);
    ASSERT_TRUE(second->putText("NAME", "A7").ok());
    ASSERT_TRUE(second->putNumber("NR", 7).ok());
    ASSERT_TRUE(second->unlockAll().ok());
    expectSound();
    // The first station's own order finds the other's record and its own blank one.
    EXPECT_EQ(byName(*first), (std::vector<std::uint32_t>{6, 7, 1, 2, 3, 4, 5}));
    ASSERT_TRUE(first->goTo(6).ok());
    ASSERT_TRUE(first->lockRecord().ok());
    ASSERT_TRUE(first->putText("NAME", "Z6").ok());
    ASSERT_TRUE(first->putNumber("NR", 6).ok());
    ASSERT_TRUE(first->unlockAll().ok());
    EXPECT_EQ(byName(*second), (std::vector<std::uint32_t>{7, 1, 2, 3, 4, 5, 6}));
    first.reset();
    second.reset();
    expectSound();
}

// The first index write after an append fails (in the first commit, or in a move that writes the
// blank keys), then the table is closed: while the index still fails, the record stays blank and
// the next open keys it; once the index works again, the close writes it whole. So also when
// another station opened the table while the append's journal was being made.
TEST_F(HoldBackTest, FailedFirstIndexWriteAfterAnAppendThenCloseLosesNothing)
{
    struct FirstUse {
        const char* name;
        bool named;  // the record gets its name
        std::function<Status(Table&)> run;
    };
    const std::vector<FirstUse> uses = {
        {"commit", true,
         [](Table& t) {
             EXPECT_TRUE(t.putText("NAME", "Sechs").ok());  // the other tags keep their blank keys
             return t.commit();
         }},
        {"move", false, [](Table& t) { return t.goTo(2); }},
    };
    for (const FirstUse& use : uses)
        for (int write : {1, 2, 3})
            for (bool healedBeforeClose : {false, true})
                for (bool openedMeanwhile : {false, true}) {
                    SCOPED_TRACE(std::string(use.name) + ", index write " + std::to_string(write) +
                                 (healedBeforeClose ? ", healed" : ", failing") +
                                 (openedMeanwhile ? ", opened elsewhere at the journal" : ""));
                    restart();
                    {
                        OpenerBeforeJournalLock env;
                        if (openedMeanwhile)
                            env.opener = [&] { EXPECT_TRUE(open() != nullptr); };
                        auto t = open(OpenOptions{.env = &env});
                        ASSERT_TRUE(t->append().ok());
                        env.inject(FaultEnv::Step::Write, write, FaultEnv::Action::FailOnwards, ".cdx");
                        EXPECT_FALSE(use.run(*t).ok());
                        if (healedBeforeClose)
                            env.clear();
                        EXPECT_EQ(t->close().ok(), healedBeforeClose);
                    }
                    expectSound();
                    EXPECT_EQ(seekName("Sechs"), healedBeforeClose && use.named ? 6u : 0u);
                    auto t = open();
                    EXPECT_EQ(byName(*t).size(), 6u);
                    EXPECT_FALSE(IndexJournal::anyFor(dbf));
                }
}

// The table check run while another station appends and changes records finds no fault.
TEST_F(HoldBackTest, CheckWhileAnotherStationWritesFindsNoFault)
{
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(go[1]);
        auto t = Table::open(dbf).value();
        for (int i = 0;; ++i) {
            char stop;
            if (i % 16 == 0) {
                ::fcntl(go[0], F_SETFL, O_NONBLOCK);
                if (::read(go[0], &stop, 1) >= 0)
                    break;
            }
            if (i % 4 == 0) {
                if (!t->append().ok())
                    ::_exit(2);
            } else if (!t->goTo(1 + i % 5).ok() || !t->lockRecord().ok()) {
                ::_exit(3);
            }
            if (!t->putText("NAME", "W" + std::to_string(i)).ok() || !t->putNumber("NR", 100 + i).ok() ||
                !t->unlockAll().ok())
                ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(go[0]);
    int faults = 0;
    std::string first;
    for (int round = 0; round < 200; ++round) {
        Status checked = TableCheck::run(dbf);
        if (!checked.ok() && faults++ == 0)
            first = describe(checked);
    }
    (void)!::write(go[1], "x", 1);
    ::close(go[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(faults, 0) << first;
    expectSound();
}
