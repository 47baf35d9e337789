// A batch keeps a table's append and index locks across many appends and changes: another station
// waits for its end and then finds every record and key of it; a writer killed or failing anywhere
// in a batch leaves table and index agreeing.
#include "five_records_fixture.h"

#include "platform/dbf/index_journal.h"

#include "fault_env.h"

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace cdxtest;
using telv::test::FaultEnv;

namespace {

// Another station that gives up at once when a lock is held.
const OpenOptions kImpatient{.lockTimeoutMs = 0, .indexLockTimeoutMs = 0};

class TableBatchTest : public FiveRecordsTest {
protected:
    // The names in NAME order as a station sees them.
    static Result<std::vector<std::string>> byName(Table& t)
    {
        auto order = t.index()->order("NAME");
        if (!order)
            return order.error();
        t.setOrder(*order);
        std::vector<std::string> names;
        Status moved = t.goTop();
        for (; moved && !t.eof(); moved = t.skip())
            names.push_back(trimmed(*t.getText("NAME")));
        t.setOrder(nullptr);
        if (!moved)
            return moved.error();
        return names;
    }
    static std::string trimmed(std::string text)
    {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    static void fill(Table& t, const std::string& name, double nr)
    {
        ASSERT_TRUE(t.putText("NAME", name).ok());
        ASSERT_TRUE(t.putNumber("NR", nr).ok());
        Status committed = t.commit();
        ASSERT_TRUE(committed.ok()) << describe(committed);
    }
    // Appends A6, A7 and A8 and renames record 2 to B2, in a batch that stays open.
    static void writeBatch(Table& t)
    {
        ASSERT_TRUE(t.beginBatch().ok());
        for (int nr = 6; nr <= 8; ++nr) {
            ASSERT_TRUE(t.append().ok());
            fill(t, "A" + std::to_string(nr), nr);
        }
        ASSERT_TRUE(t.goTo(2).ok());
        ASSERT_TRUE(t.lockRecord().ok());
        fill(t, "B2", 2);
        ASSERT_TRUE(t.unlockAll().ok());
    }
};

const std::vector<std::string> kWritten = {"A6", "A7", "A8", "B2", "N1", "N3", "N4", "N5"};

} // namespace

TEST_F(TableBatchTest, AnotherStationWaitsForTheBatchEndAndThenFindsEveryRecordAndKey)
{
    auto writer = open();
    auto other = open(kImpatient);
    writeBatch(*writer);
    // The writer's own walks see the batch; another station's append and index walk wait.
    EXPECT_EQ(*byName(*writer), kWritten);
    Status appended = other->append();
    ASSERT_FALSE(appended.ok());
    EXPECT_EQ(appended.error().code, ErrorCode::Locked);
    auto walked = byName(*other);
    ASSERT_FALSE(walked.ok());
    EXPECT_EQ(walked.error().code, ErrorCode::Locked);

    ASSERT_TRUE(writer->endBatch().ok());
    EXPECT_EQ(*byName(*other), kWritten);
    auto reader = open(OpenOptions{.readOnly = true});
    EXPECT_EQ(*byName(*reader), kWritten);
    ASSERT_TRUE(other->append().ok());
    EXPECT_EQ(other->recno(), 9u);
    fill(*other, "C9", 9);
    ASSERT_TRUE(other->unlockAll().ok());
    other.reset();
    writer.reset();
    expectSound();
}

TEST_F(TableBatchTest, ClosingATableEndsItsBatch)
{
    auto writer = open();
    writeBatch(*writer);
    ASSERT_TRUE(writer->append().ok());
    ASSERT_TRUE(writer->putText("NAME", "A9").ok());
    ASSERT_TRUE(writer->putNumber("NR", 9).ok());
    ASSERT_TRUE(writer->close().ok());
    auto other = open(kImpatient);
    auto names = byName(*other);
    ASSERT_TRUE(names.ok()) << describe(names);
    EXPECT_EQ(names->size(), 9u);
    ASSERT_TRUE(other->append().ok());
    other.reset();
    expectSound();
}

// An index write in the batch fails: that change is taken back, the batch's hold of the index ends
// and the next changes go on as without a batch.
TEST_F(TableBatchTest, AFailedIndexWriteInABatchTakesItsChangeBackAndLosesNothingElse)
{
    for (int write = 1; write <= 4; ++write) {
        SCOPED_TRACE("index write " + std::to_string(write) + " of the second record fails");
        restart();
        {
            FaultEnv env;
            auto t = open(OpenOptions{.env = &env});
            ASSERT_TRUE(t->beginBatch().ok());
            ASSERT_TRUE(t->append().ok());
            fill(*t, "A6", 6);
            ASSERT_TRUE(t->append().ok());
            ASSERT_TRUE(t->putText("NAME", "A7").ok());
            ASSERT_TRUE(t->putNumber("NR", 7).ok());
            env.inject(FaultEnv::Step::Write, write, FaultEnv::Action::Fail, ".cdx");
            EXPECT_FALSE(t->commit().ok());
            EXPECT_TRUE(t->commit().ok());
            ASSERT_TRUE(t->append().ok());
            fill(*t, "A8", 8);
            ASSERT_TRUE(t->endBatch().ok());
        }
        expectSound();
        auto other = open(kImpatient);
        EXPECT_EQ(*byName(*other), (std::vector<std::string>{"A6", "A7", "A8", "N1", "N2", "N3", "N4", "N5"}));
        if (HasFailure())
            return;
    }
}

TEST_F(TableBatchTest, AWriterKilledAnywhereInABatchLeavesTableAndIndexAgreeing)
{
    for (FaultEnv::Action action : {FaultEnv::Action::Kill, FaultEnv::Action::Tear}) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(action == FaultEnv::Action::Tear ? "torn" : "killed") + " at change " +
                         std::to_string(n));
            restart();
            const pid_t child = ::fork();
            if (child == 0) {
                FaultEnv env;
                auto t = open(OpenOptions{.env = &env});
                env.inject(FaultEnv::Step::Change, n, action);
                writeBatch(*t);
                EXPECT_TRUE(t->endBatch().ok());
                ::_exit(HasFailure() ? 1 : 0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
            expectSound();
            {
                auto t = open();
                auto names = byName(*t);
                ASSERT_TRUE(names.ok()) << describe(names);
                EXPECT_EQ(names->size(), *t->recordCount());
                if (!killed)
                    EXPECT_EQ(*names, kWritten);
            }
            EXPECT_FALSE(IndexJournal::anyFor(dbf));
            if (HasFailure() || !killed || n > 300)
                break;
        }
        if (HasFailure())
            return;
    }
}
