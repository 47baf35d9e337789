// An appended record's keys wait for its first commit. Whatever happens in between (a kill, a
// repair by another station, any other use of the table), the table check finds record and index
// agreeing afterwards, and no committed record goes missing from another station's view.
#include "cdx_test_table.h"

#include "platform/dbf/index_journal.h"
#include "platform/dbf/table_check.h"
#include "platform/dbf/table_maintenance.h"

#include "fault_env.h"

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace cdxtest;
using telv::test::FaultEnv;

namespace {

class HoldBackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        IndexedTable t(folder);
        for (std::uint32_t i = 1; i <= 5; ++i)
            t.append({"N" + std::to_string(i), double(i), "", i % 2 == 0, double(i)});
        t.tag("NAME", "UPPER(NAME)");
        t.tag("NR", "NR", false, true);            // unique
        t.tag("POS", "NR", false, false, "NR > 2");  // FOR
        dbf = t.dbfPath;
    }
    std::unique_ptr<Table> open(OpenOptions options = {})
    {
        auto t = Table::open(dbf, options);
        EXPECT_TRUE(t.ok()) << describe(t);
        return t.ok() ? std::move(*t) : nullptr;
    }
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
    void expectSound()
    {
        Status checked = TableCheck::run(dbf);
        EXPECT_TRUE(checked.ok()) << describe(checked);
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

    telv::test::TempDataFolder folder;
    std::string dbf;
};

} // namespace

// The writer dies during the first commit of its appended record after another station's repair
// indexed the record blank: the next open keys the record from disk and drops its blank keys.
TEST_F(HoldBackTest, KilledFirstCommitAfterARepairElsewhereLeavesNoBlankKey)
{
    EXPECT_TRUE(killedIn([&] {
        FaultEnv env;
        auto t = open(OpenOptions{.env = &env});
        ASSERT_TRUE(t->append().ok());
        repairElsewhere("Anders");
        ASSERT_TRUE(t->putText("NAME", "Sechs").ok());
        ASSERT_TRUE(t->putNumber("NR", 6).ok());
        env.inject(FaultEnv::Step::Write, 1, FaultEnv::Action::Kill, ".cdx");  // record written, index not
        (void)t->commit();
    }));
    expectSound();
    EXPECT_EQ(seekName("Sechs"), 6u);
    auto t = open();
    EXPECT_EQ(byName(*t), (std::vector<std::uint32_t>{2, 1, 3, 4, 5, 6}));
}
