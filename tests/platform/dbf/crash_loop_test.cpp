// Kill and fail loops: every writing operation on a table with memos and a compound index is stopped
// at each of its steps in turn (the process killed right before the step, or the step failing), and
// afterwards the table must open, pass the table check and hold exactly the records and memos of
// the last operation that finished or of the one that was running. A power loss before a step
// takes back what was not flushed: the table holds the records of an operation that finished
// before it, or of the one running (appends and commits are not flushed: those of the loops go).
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_check.h"
#include "platform/dbf/table_maintenance.h"

#include "fault_env.h"
#include "stress_size.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace platform::dbf;
using telv::test::FaultEnv;

namespace {

constexpr int kRecords = telv::test::stressSize(6, 3);
// Every step is stopped by each of the three stops (killed, failing once, failing from then on) in
// the normal build; under the sanitizers by one of them in turn, so that each step is still hit.
constexpr int kStride = telv::test::stressSize(1, 3);

const std::vector<FieldDef> kFields = {{"NAME", 'C', 12, 0}, {"NR", 'N', 7, 0}, {"NOTIZ", 'M', 10, 0}};
const std::vector<TagDefinition> kTags = {
    {"NAME", "UPPER(NAME)", "", false, false}, {"NR", "NR", "", true, false}, {"POS", "NR", "NR > 2", false, false}};

struct Rec {
    std::string name;
    int nr = 0;
    std::string memo;
    bool deleted = false;
    bool operator==(const Rec&) const = default;
};
// The records of the table in record order; nullopt: no table.
using State = std::optional<std::vector<Rec>>;

std::string describeState(const State& s)
{
    if (!s)
        return "no table";
    std::string out;
    for (const Rec& r : *s)
        out += (r.deleted ? "*" : "") + r.name + "/" + std::to_string(r.nr) + "/" + std::to_string(r.memo.size()) + " ";
    return out;
}

// Memo lengths run across block boundaries, so changes both grow and shrink.
std::string memoFor(int nr, int version)
{
    return std::string(std::size_t((nr * 37 + version * 53) % 200), char('a' + (nr + version) % 26));
}

std::string trimmed(std::string s)
{
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

State readState(const std::string& path)
{
    if (!Table::exists(path))
        return std::nullopt;
    auto opened = Table::open(path, OpenOptions{.readOnly = true});
    EXPECT_TRUE(opened.ok()) << describe(opened.error());
    if (!opened)
        return std::vector<Rec>{};
    Table& t = **opened;
    std::vector<Rec> records;
    for (std::uint32_t r = 1; r <= *t.recordCount(); ++r) {
        EXPECT_TRUE(t.goTo(r).ok());
        auto memo = t.getMemo("NOTIZ");
        EXPECT_TRUE(memo.ok()) << "record " << r << ": " << describe(memo.error());
        records.push_back({trimmed(*t.getText("NAME")), int(t.getNumber("NR")->value_or(0)), memo.ok() ? *memo : "",
                           t.deleted()});
    }
    return records;
}

Status writeRec(Table& t, const Rec& r)
{
    Status s = t.putText("NAME", r.name);
    if (s)
        s = t.putNumber("NR", r.nr);
    if (s)
        s = t.putMemo("NOTIZ", r.memo);
    if (s)
        s = r.deleted ? t.deleteRecord() : t.recall();
    if (s)
        s = t.commit();
    if (s)
        s = t.unlockAll();
    return s;
}

// One operation of a scenario: what it does to the table and to the expected records.
struct Operation {
    std::function<Status(const std::string& path, Env& env)> run;
    std::function<void(State&)> expect;
};

// A scenario: files made without faults, then operations each run under the faults.
struct Scenario {
    bool exclusive = false;
    std::function<void(const std::string& path)> setup;
    State start;
    std::vector<Operation> operations;
};

// The operations run on one table object, opened before the faults begin.
class Runner {
public:
    Runner(const Scenario& scenario, const std::string& path) : m_scenario(scenario), m_path(path) {}

    // Runs the operations with `env` faulted as asked; calls `done(i)` after operation i finished.
    void run(FaultEnv& env, FaultEnv::Step step, int n, FaultEnv::Action action, const std::function<void(int)>& done)
    {
        env.inject(step, n, action);
        for (std::size_t i = 0; i < m_scenario.operations.size(); ++i) {
            if (!m_scenario.operations[i].run(m_path, env))
                return;
            done(int(i) + 1);
        }
    }

private:
    const Scenario& m_scenario;
    std::string m_path;
};

std::vector<State> statesOf(const Scenario& scenario)
{
    std::vector<State> states{scenario.start};
    for (const Operation& op : scenario.operations) {
        State next = states.back();
        op.expect(next);
        states.push_back(next);
    }
    return states;
}

class CrashLoopTest : public ::testing::Test {
protected:
    // The table at `path` holds the state after operation `done` or after the next one, and passes
    // the check; a table that was being made may also be absent, and then can be made again.
    // After a power loss (`earlier`), the state after any operation before may be back.
    void expectSound(const std::string& path, const std::vector<State>& states, int done, const std::string& when,
                     bool earlier = false)
    {
        const State actual = readState(path);
        if (actual) {
            Status checked = TableCheck::run(path);
            EXPECT_TRUE(checked.ok()) << when << ": " << describe(checked.error());
        }
        const auto last = states.begin() + std::min(done + 2, int(states.size()));
        const bool matches = std::find(earlier ? states.begin() : states.begin() + done, last, actual) != last;
        EXPECT_TRUE(matches) << when << ": table holds " << describeState(actual) << "; expected "
                             << describeState(states[done]) << " or the next state";
    }

    // The scenario's files in an empty folder (copied from the first ones made: faster than
    // making them with their flushes every time).
    std::string fresh(const Scenario& scenario)
    {
        namespace fs = std::filesystem;
        const fs::path made = templates.path() / "made";
        if (!fs::exists(made)) {
            fs::create_directories(made);
            scenario.setup((made / "T.DBF").string());
        }
        fs::remove_all(folder.path());
        fs::copy(made, folder.path());
        return folder.file("T.DBF").string();
    }

    // Kills the process before (or, Tear, in the middle of; or, PowerLoss, after undoing what was
    // not flushed before) every change in turn, until the operations get through.
    void killLoop(const Scenario& scenario, int first, FaultEnv::Action kill = FaultEnv::Action::Kill)
    {
        const std::vector<State> states = statesOf(scenario);
        for (int n = first;; n += kStride) {
            const std::string path = fresh(scenario);
            int report[2];
            ASSERT_EQ(pipe(report), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(report[0]);
                FaultEnv env;
                Runner(scenario, path).run(env, FaultEnv::Step::Change, n, kill, [&](int done) {
                    (void)!write(report[1], &done, sizeof done);
                });
                _exit(0);
            }
            close(report[1]);
            int done = 0;
            for (int d; read(report[0], &d, sizeof d) == sizeof d;)
                done = d;
            close(report[0]);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            expectSound(path, states, done, "killed at change " + std::to_string(n), kill == FaultEnv::Action::PowerLoss);
            if (HasFailure())
                return;
            if (WIFEXITED(status) && done == int(scenario.operations.size()))
                break;
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
            ASSERT_LT(n, 5000);
        }
    }

    // Fails every step in turn (only that one, or that one and all after it), until the operations
    // take fewer steps than the one to fail.
    void failLoop(const Scenario& scenario, FaultEnv::Action action, int first)
    {
        const std::vector<State> states = statesOf(scenario);
        for (int n = first;; n += kStride) {
            const std::string path = fresh(scenario);
            int done = 0;
            bool reached = false;
            {
                FaultEnv env;
                Runner(scenario, path).run(env, FaultEnv::Step::Change, n, action, [&](int d) { done = d; });
                reached = env.count(FaultEnv::Step::Change) >= n;
            }
            expectSound(path, states, done, "failing at change " + std::to_string(n));
            if (HasFailure())
                return;
            if (!reached) {
                ASSERT_EQ(done, int(scenario.operations.size()));
                break;
            }
            ASSERT_LT(n, 5000);
        }
    }

    void everyStop(const Scenario& scenario)
    {
        {
            SCOPED_TRACE("killed");
            killLoop(scenario, 1);
        }
        {
            SCOPED_TRACE("killed in the middle of a copy into a mapped file");
            killLoop(scenario, 1 + 3 % kStride, FaultEnv::Action::Tear);
        }
        {
            SCOPED_TRACE("one step fails");
            failLoop(scenario, FaultEnv::Action::Fail, 1 + 1 % kStride);
        }
        {
            SCOPED_TRACE("every step fails from one on");
            failLoop(scenario, FaultEnv::Action::FailOnwards, 1 + 2 % kStride);
        }
    }

    telv::test::TempDataFolder folder;
    telv::test::TempDataFolder templates;
};

void create(const std::string& path)
{
    ASSERT_TRUE(TableMaintenance::create(path, kFields, CreateOptions{.structuralIndex = true}, kTags).ok());
}

std::vector<Rec> filled(int count)
{
    std::vector<Rec> records;
    for (int i = 1; i <= count; ++i)
        records.push_back({"Name" + std::to_string(i), i, memoFor(i, 0), i % 3 == 0});
    return records;
}

void fill(const std::string& path, const std::vector<Rec>& records)
{
    create(path);
    auto t = Table::open(path).value();
    for (const Rec& r : records) {
        ASSERT_TRUE(t->append().ok());
        ASSERT_TRUE(writeRec(*t, r).ok());
    }
}

// Runs `body` on the table opened with the faulted env (the open itself is not faulted: the
// counting starts before it, so a step of the open can be hit too).
Operation onTable(bool exclusive, std::function<Status(Table&)> body, std::function<void(State&)> expect)
{
    return {[exclusive, body](const std::string& path, Env& env) -> Status {
                auto t = Table::open(path, OpenOptions{.exclusive = exclusive, .env = &env});
                if (!t)
                    return t.error();
                return body(**t);
            },
            std::move(expect)};
}

// An append is two steps, as in the program: a blank record, then its fields and memos.
std::vector<Operation> appendOf(Rec r)
{
    return {onTable(
                false, [](Table& t) { return t.append(); }, [](State& s) { s->push_back(Rec{}); }),
            onTable(
                false,
                [r](Table& t) -> Status {
                    auto count = t.recordCount();
                    if (!count)
                        return count.error();
                    Status s = t.goTo(*count);
                    if (s)
                        s = t.lockRecord();
                    return s ? writeRec(t, r) : s;
                },
                [r](State& s) { s->back() = r; })};
}

Operation change(std::uint32_t recno, Rec r)
{
    return onTable(
        false,
        [recno, r](Table& t) -> Status {
            Status s = t.goTo(recno);
            if (s)
                s = t.lockRecord();
            return s ? writeRec(t, r) : s;
        },
        [recno, r](State& s) { (*s)[recno - 1] = r; });
}

// Records appended one after another into an empty table.
Scenario appends()
{
    Scenario s;
    s.setup = create;
    s.start = std::vector<Rec>{};
    for (const Rec& r : filled(kRecords))
        for (Operation& op : appendOf(r))
            s.operations.push_back(std::move(op));
    return s;
}

// Records changed one after another, keys and memos.
Scenario commits()
{
    Scenario s;
    const std::vector<Rec> records = filled(kRecords);
    s.setup = [records](const std::string& path) { fill(path, records); };
    s.start = records;
    for (int i = 1; i <= kRecords; ++i) {
        const auto recno = std::uint32_t((i * 7) % kRecords + 1);
        s.operations.push_back(change(recno, {"New" + std::to_string(kRecords - i), 100 - i, memoFor(i, 1), false}));
    }
    return s;
}

// A pack of a table with deleted records.
Scenario pack()
{
    Scenario s;
    const std::vector<Rec> records = filled(kRecords);
    s.setup = [records](const std::string& path) { fill(path, records); };
    s.start = records;
    s.operations.push_back(onTable(true, TableMaintenance::pack, [](State& state) {
        std::erase_if(*state, [](const Rec& r) { return r.deleted; });
    }));
    return s;
}

} // namespace

TEST_F(CrashLoopTest, AppendWithMemosAndIndexIsAllOrNothing)
{
    everyStop(appends());
}

TEST_F(CrashLoopTest, CommitOfChangedKeysAndMemosLandsWhole)
{
    everyStop(commits());
}

// Appends and commits are not flushed: a power loss takes them all back.
TEST_F(CrashLoopTest, PowerLossDuringAppendsLeavesAWholeEarlierTable)
{
    killLoop(appends(), 1, FaultEnv::Action::PowerLoss);
}

TEST_F(CrashLoopTest, PowerLossDuringCommitsLeavesAWholeEarlierTable)
{
    killLoop(commits(), 1, FaultEnv::Action::PowerLoss);
}

TEST_F(CrashLoopTest, MemoChangeKeepsRecordAndMemoTogether)
{
    Scenario s;
    const std::vector<Rec> records = filled(kRecords);
    s.setup = [records](const std::string& path) { fill(path, records); };
    s.start = records;
    for (int i = 1; i <= kRecords; ++i) {
        Rec r = records[std::size_t(i - 1)];
        r.memo = memoFor(i, i % 2 ? 1 : 3);  // some shorter, some longer, some empty
        r.nr += 1000;
        s.operations.push_back(change(std::uint32_t(i), r));
    }
    everyStop(s);
}

TEST_F(CrashLoopTest, PackSwapsTableMemoAndIndexAsOneStep)
{
    everyStop(pack());
}

// The pack flushes its new files before it swaps them in, and the folder after the swap's commit.
TEST_F(CrashLoopTest, PowerLossDuringPackLeavesTheOldOrThePackedTable)
{
    killLoop(pack(), 1, FaultEnv::Action::PowerLoss);
}

TEST_F(CrashLoopTest, ZapLeavesAllRecordsOrNoneAndMemosWorkAfterwards)
{
    Scenario s;
    const std::vector<Rec> records = filled(kRecords);
    s.setup = [records](const std::string& path) { fill(path, records); };
    s.start = records;
    s.operations.push_back(onTable(true, TableMaintenance::zap, [](State& state) { state->clear(); }));
    // A memo saved after the zap, whatever point the zap stopped at.
    for (Operation& op : appendOf({"After", 7, memoFor(7, 9), false}))
        s.operations.push_back(std::move(op));
    everyStop(s);
}

TEST_F(CrashLoopTest, CreateWithIndexMakesAWholeTableOrNone)
{
    Scenario s;
    s.setup = [](const std::string&) {};
    s.start = std::nullopt;
    s.operations.push_back({[](const std::string& path, Env& env) {
                                return TableMaintenance::create(path, kFields,
                                                                CreateOptions{.structuralIndex = true, .env = &env}, kTags);
                            },
                            [](State& state) { state = std::vector<Rec>{}; }});
    everyStop(s);
    // After a creation that stopped anywhere, creating the table again works.
    for (int n = 1; n < 40; ++n) {
        const std::string path = folder.file("AGAIN" + std::to_string(n) + ".DBF").string();
        {
            FaultEnv env;
            env.inject(FaultEnv::Step::Change, n, FaultEnv::Action::FailOnwards);
            (void)TableMaintenance::create(path, kFields, CreateOptions{.structuralIndex = true, .env = &env}, kTags);
        }
        if (!Table::exists(path))
            create(path);
        EXPECT_TRUE(TableCheck::run(path).ok()) << n;
    }
}

TEST_F(CrashLoopTest, ReindexSwapsAWholeIndexIn)
{
    Scenario s;
    const std::vector<Rec> records = filled(kRecords);
    s.setup = [records](const std::string& path) { fill(path, records); };
    s.start = records;
    s.operations.push_back(onTable(true, TableMaintenance::reindex, [](State&) {}));
    everyStop(s);
}

namespace {

// Names of 100 letters: with keys this long a leaf holds a few, so a few changes empty a leaf
// (its page goes onto the free list) or split one (which takes a page from the list).
std::string longName(char first, int i)
{
    std::string name(100, ' ');
    std::uint32_t x = 2654435761u * std::uint32_t(i + 1);
    name[0] = first;
    for (std::size_t k = 1; k < name.size(); ++k) {
        x = x * 1103515245u + 12345u;
        name[k] = char('A' + (x >> 16) % 26);
    }
    return name;
}

std::uint32_t freeListHead(const std::string& path)
{
    std::ifstream in(FileFinder::indexFileOf(path), std::ios::binary);
    unsigned char b[8] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    return b[4] | b[5] << 8 | b[6] << 16 | std::uint32_t(b[7]) << 24;
}

} // namespace

TEST_F(CrashLoopTest, IndexChangeThatReusesAFreePageNeverListsItTwice)
{
    const std::vector<FieldDef> fields = {{"NAME", 'C', 100, 0}, {"NR", 'N', 7, 0}, {"NOTIZ", 'M', 10, 0}};
    std::vector<Rec> records;
    for (int i = 1; i <= 24; ++i)
        records.push_back({longName('B', i), i, "", false});
    // The records whose keys come first, in key order.
    std::vector<std::uint32_t> byKey(records.size());
    std::iota(byKey.begin(), byKey.end(), 1u);
    std::sort(byKey.begin(), byKey.end(), [&](std::uint32_t a, std::uint32_t b) {
        return records[a - 1].name < records[b - 1].name;
    });
    Scenario s;
    // The first keys leave the tag (its FOR condition): their leaves empty and go onto the free list.
    std::vector<Rec> start = records;
    for (int k = 0; k < 6; ++k)
        start[byKey[std::size_t(k)] - 1].nr = 0;
    s.setup = [&fields, records, start](const std::string& path) {
        ASSERT_TRUE(TableMaintenance::create(path, fields, CreateOptions{.structuralIndex = true},
                                             {{"NAME", "NAME", "NR > 0", false, false}})
                        .ok());
        auto t = Table::open(path).value();
        for (const Rec& r : records) {
            ASSERT_TRUE(t->append().ok());
            ASSERT_TRUE(writeRec(*t, r).ok());
        }
        for (std::uint32_t recno = 1; recno <= start.size(); ++recno) {
            if (start[recno - 1] == records[recno - 1])
                continue;
            ASSERT_TRUE(t->goTo(recno).ok());
            ASSERT_TRUE(t->lockRecord().ok());
            ASSERT_TRUE(writeRec(*t, start[recno - 1]).ok());
        }
    };
    s.start = start;
    for (int k = 6; k < 6 + telv::test::stressSize(8, 3); ++k) {  // keys at the end split the last leaf
        Rec r = start[byKey[std::size_t(k)] - 1];
        r.name = longName('~', k);
        s.operations.push_back(change(byKey[std::size_t(k)], r));
    }
    // The operations do take a page from the free list.
    const std::string path = fresh(s);
    const std::uint32_t head = freeListHead(path);
    ASSERT_NE(head, 0u);
    FaultEnv env;
    Runner(s, path).run(env, FaultEnv::Step::Change, 0, FaultEnv::Action::Fail, [](int) {});
    EXPECT_NE(freeListHead(path), head);
    ASSERT_TRUE(TableCheck::run(path).ok());
    everyStop(s);
}
