// Several processes on one table: concurrent appends, record locks between processes, and processes
// killed at any moment (SIGKILL, or the file seam killing after N writes).
#include "platform/dbf/table.h"
#include "platform/dbf/table_check.h"
#include "platform/dbf/table_maintenance.h"

#include "fault_env.h"
#include "stress_size.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace platform::dbf;

namespace {

const std::vector<FieldDef> kProcessStructure = {{"NAME", 'C', 12, 0}, {"NR", 'N', 7, 0}, {"NOTIZ", 'M', 10, 0}};

// Runs `body` in a child process; its return value is the exit status.
pid_t spawn(const std::function<int()>& body)
{
    // The child leaves through _exit, so it never returns into the test body and runs neither the
    // fixture's destructors nor exit handlers. Objects local to `body` are destroyed before that,
    // which closes tables the child opened itself.
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    return pid;
}

// Folds both ways a child can end into one number, as a shell does: a normal exit gives its
// status, a signal gives 128 plus its number. SIGKILL is 9 and gives 137, well clear of the codes
// 10 to 12 the children return for errors.
int waitExit(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The text follows from record number and version alone, so a checker can rebuild it without
// having seen the write. Record 2 in version 3 gives (74 + 159) % 300 = 233 times 'f'; version 4
// gives 286 times 'g', and version 5 shrinks to 39 times 'h'. A length of 0 is possible too.
std::string memoFor(std::uint32_t recno, int version)
{
    // Lengths vary across block boundaries so updates both grow and shrink.
    const std::size_t length = (recno * 37 + version * 53) % 300;
    return std::string(length, static_cast<char>('a' + (recno + version) % 26));
}

// A successful status becomes an empty optional, which compares unequal to every ErrorCode. Tests
// can thus compare the result directly, without asking a successful status for its error.
std::optional<ErrorCode> codeOf(const Status& s)
{
    return s.ok() ? std::nullopt : std::optional<ErrorCode>(s.error().code);
}

std::string trimmed(std::string s)
{
    // For a string of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
    // whole string is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

class TableProcessesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.file("SHARED.DBF").string();
        ASSERT_TRUE(Table::create(path, kProcessStructure).ok());
    }
    telv::test::TempDataFolder folder;
    std::string path;
};

} // namespace

TEST_F(TableProcessesTest, TwoProcessesAppendAThousandRecordsEach)
{
    // The pipe is a starting gate and carries no data. A read on it returns only at end of file,
    // which comes when the parent and both children have closed their copies of the write end.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    auto appender = [&](int process) {
        // `process` is captured by value because the inner lambda runs after appender() has
        // returned and its parameter is gone.
        return [&, process] {
            // Without this close the child would itself keep the write end open, and its read
            // below would wait forever.
            close(go[1]);
            char c;
            (void)!read(go[0], &c, 1); // start together
            auto t = Table::open(path);
            if (!t)
                return 10;
            for (int i = 0; i < 1000; ++i) {
                Table& table = **t;
                // No lockRecord is needed here, since append leaves the new record locked by its
                // writer. unlockAll ends the step, so the other process can get at the table
                // between two records.
                if (!table.append().ok() || !table.putText("NAME", "P" + std::to_string(process)).ok() ||
                    !table.putNumber("NR", i).ok() || !table.unlockAll().ok())
                    return 11;
            }
            return 0;
        };
    };
    const pid_t a = spawn(appender(1));
    const pid_t b = spawn(appender(2));
    close(go[0]);
    close(go[1]);
    EXPECT_EQ(waitExit(a), 0);
    EXPECT_EQ(waitExit(b), 0);

    auto t = Table::open(path).value();
    EXPECT_EQ(*t->recordCount(), 2000u);
    // Each pair of process and number may occur once. If one process had overwritten the other's
    // record, or a record had been stored twice, the set would hold fewer than 2000 entries even
    // with the right record count.
    std::set<std::pair<std::string, int>> seen;
    for (Status s = t->goTop(); s.ok() && !t->eof(); s = t->skip())
        seen.insert({trimmed(*t->getText("NAME")), static_cast<int>(**t->getNumber("NR"))});
    EXPECT_EQ(seen.size(), 2000u);
    EXPECT_EQ(seen.begin()->first, "P1");
    EXPECT_EQ(seen.rbegin()->first, "P2");
    // The extra byte is the end-of-file mark after the last record. An exact size shows that the
    // racing appends left neither a gap nor a second mark.
    EXPECT_EQ(std::filesystem::file_size(path), t->header().length() + 2000u * t->header().recordLength() + 1);
}

TEST_F(TableProcessesTest, RecordLocksConflictBetweenProcessesAndDieWithTheProcess)
{
    auto t = Table::open(path).value();
    ASSERT_TRUE(t->append().ok());
    ASSERT_TRUE(t->append().ok());
    // Releases the lock the second append left on record 2, so that the parent holds only record 1
    // when the child starts.
    ASSERT_TRUE(t->unlockAll().ok());
    ASSERT_TRUE(t->lockRecord(1).ok());

    // `ready` tells the parent that the child has tried its locks, `done` tells the child to go.
    // Between the two signals both processes hold a lock, and only then do the parent's checks
    // mean anything.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = spawn([&] {
        auto other = Table::open(path);
        if (!other)
            return 10;
        // Each failed expectation sets its own bit, so the exit status names the ones that failed:
        // 5 means record 1 was not refused and the file lock was granted. The sum is at most 7 and
        // cannot be mistaken for the 10 of a failed open.
        int result = 0;
        if (codeOf((*other)->lockRecord(1)) != ErrorCode::Locked)
            result |= 1;
        if (!(*other)->lockRecord(2).ok())
            result |= 2;
        if ((*other)->lockFile().ok())
            result |= 4;
        (void)!write(ready[1], "r", 1);
        char c;
        (void)!read(done[0], &c, 1);
        return result;
    });
    // With the parent's write end closed, a child that ends early makes the read below return 0
    // instead of blocking, and the message then shows its exit status.
    close(ready[1]);
    close(done[0]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1) << "child ended with " << waitExit(child);
    EXPECT_EQ(codeOf(t->lockRecord(2)), ErrorCode::Locked);
    EXPECT_EQ(codeOf(t->lockFile()), ErrorCode::Locked);
    auto open = Table::isOpenAnywhere(path);
    ASSERT_TRUE(open.ok()) << open.error().message;
    EXPECT_TRUE(*open);
    // A byte has to be sent, as closing the pipe would not wake the child: it holds an inherited
    // copy of the write end itself.
    ASSERT_EQ(write(done[1], "d", 1), 1);
    EXPECT_EQ(waitExit(child), 0);
    // The child never unlocked record 2. The lock is free because the table object and the process
    // that held it are gone.
    EXPECT_TRUE(t->lockRecord(2).ok());
}

namespace {

// The OFD locks on `path` as "TYPE START END" (what lslocks shows).
std::set<std::string> ofdLocks(const std::string& path)
{
    // /proc/locks names files by device and inode, not by path, so the inode number is what ties a
    // line to this table.
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    std::ifstream locks("/proc/locks");
    std::set<std::string> ranges;
    for (std::string line; std::getline(locks, line);) {
        std::istringstream in(line);
        std::string id, kind, mode, type, pid, file, start, end;
        in >> id >> kind >> mode >> type >> pid >> file >> start >> end;
        // The flock() locks on the same file are listed as FLOCK and fall out here. The inode is
        // the part after the last colon of the file column, and the range that follows includes
        // both its start and its end.
        if (kind == "OFDLCK" && file.size() > 1 && file.substr(file.rfind(':') + 1) == std::to_string(st.st_ino))
            ranges.insert(type + " " + start + " " + end);
    }
    return ranges;
}

} // namespace

TEST_F(TableProcessesTest, LocksSitAtTheFoxProOffsets)
{
    auto t = Table::open(path).value();
    ASSERT_TRUE(t->append().ok());
    ASSERT_TRUE(t->append().ok()); // record 2 stays locked
    // Without a structural index the lock is one byte at 0x40000000 plus the record's offset in
    // the file. Record n starts at header length + (n - 1) * record length, so record 2 adds one
    // record length. Record 1 is absent from the expected set because the second append gave up
    // its lock.
    const std::uint64_t record2 = 0x40000000ull + t->header().length() + t->header().recordLength();
    EXPECT_EQ(ofdLocks(path), (std::set<std::string>{"READ 2147483647 2147483647",
                                                      "WRITE " + std::to_string(record2) + " " + std::to_string(record2)}));
    // The file lock spans 0x40000001 to 0x7FFFFFFD, which takes in the byte of record 2, so that
    // byte no longer shows as an entry of its own. The read lock at 0x7FFFFFFF lies outside the
    // range and stays.
    ASSERT_TRUE(t->lockFile().ok());
    EXPECT_EQ(ofdLocks(path), (std::set<std::string>{"READ 2147483647 2147483647", "WRITE 1073741825 2147483645"}));

    // With a structural index the record locks count down from 0x7FFFFFFE.
    const std::string indexed = folder.file("INDEXED.DBF").string();
    ASSERT_TRUE(Table::create(indexed, kProcessStructure, CreateOptions{.structuralIndex = true}).ok());
    auto x = Table::open(indexed, OpenOptions{.exclusive = false}).value();
    ASSERT_TRUE(x->append().ok());
    ASSERT_TRUE(x->append().ok());
    // 0x7FFFFFFE is 2147483646, and minus record number 2 that is 2147483644. Record 1 would be
    // 2147483645, the upper end of the file lock range checked next.
    EXPECT_EQ(ofdLocks(indexed), (std::set<std::string>{"READ 2147483647 2147483647", "WRITE 2147483644 2147483644"}));
    ASSERT_TRUE(x->lockFile().ok());
    EXPECT_EQ(ofdLocks(indexed), (std::set<std::string>{"READ 2147483647 2147483647", "WRITE 2013265919 2147483645"}));
}

// A child appends and updates records with memos and reports every commit through a pipe; it is
// killed with SIGKILL at some moment. Every committed record must be intact afterwards.
TEST_F(TableProcessesTest, KilledWriterLosesNoCommittedRecord)
{
    for (int round = 0; round < 4; ++round) {
        const std::string file = folder.file("CRASH" + std::to_string(round) + ".DBF").string();
        ASSERT_TRUE(Table::create(file, kProcessStructure).ok());
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = spawn([&] {
            close(report[0]);
            auto t = Table::open(file);
            if (!t)
                return 10;
            Table& table = **t;
            // The loop has no regular end: the child stops through the kill or through an error
            // status, which the parent would notice.
            for (std::uint32_t i = 1;; ++i) {
                if (!table.append().ok() || !table.putText("NAME", "R" + std::to_string(i)).ok() ||
                    !table.putNumber("NR", i).ok() || !table.putMemo("NOTIZ", memoFor(i, 0)).ok() ||
                    !table.unlockAll().ok())
                    return 11;
                std::string line = "A " + std::to_string(i) + "\n";
                // Picks a record that already exists, about halfway back: i = 1 gives 1, 2 and 3
                // give 2, 100 gives 51. Most records are therefore rewritten twice, with memos of
                // changing length.
                const std::uint32_t older = i / 2 + 1;
                if (!table.goTo(older).ok() || !table.lockRecord().ok() ||
                    !table.putMemo("NOTIZ", memoFor(older, static_cast<int>(i))).ok() || !table.unlockAll().ok())
                    return 12;
                // Both lines go out in one short write after both commits. Whatever the parent
                // reads was therefore committed before it was reported, while a kill just before
                // the write leaves commits that nobody reported.
                line += "U " + std::to_string(older) + " " + std::to_string(i) + "\n";
                (void)!write(report[1], line.data(), line.size());
            }
        });
        close(report[1]);
        // Let it commit a while (a different amount each round), then kill it mid-flight.
        std::string reports;
        char buf[4096];
        // Waits for 100, 350, 600 and 850 lines in the four rounds. Each pass of the writer
        // reports two lines, so that is at least 50, 175, 300 and 425 appended records.
        while (std::count(reports.begin(), reports.end(), '\n') < 100 + round * 250) {
            const ssize_t n = read(report[0], buf, sizeof buf);
            ASSERT_GT(n, 0) << "writer stopped early";
            reports.append(buf, static_cast<std::size_t>(n));
        }
        kill(child, SIGKILL);
        EXPECT_EQ(waitExit(child), 128 + SIGKILL);
        // Reports still in the pipe at the kill count as committed too. The loop ends because the
        // parent closed its write end and the child's died with it.
        for (ssize_t n; (n = read(report[0], buf, sizeof buf)) > 0;)
            reports.append(buf, static_cast<std::size_t>(n));
        close(report[0]);

        // Later lines replace earlier ones: after "A 2", "U 2 2", "A 3", "U 2 3" record 2 stands
        // at version 3 and record 3 at version 0.
        std::map<std::uint32_t, int> version; // committed memo version per record
        std::istringstream in(reports);
        for (std::string kind; in >> kind;) {
            std::uint32_t recno;
            int v = 0;
            in >> recno;
            if (kind == "U")
                in >> v;
            version[recno] = v;
        }
        auto opened = Table::open(file);
        ASSERT_TRUE(opened.ok()) << opened.error().message;
        Table& t = **opened;
        // The count may be higher than what was reported, since an append can reach the file
        // before the kill cuts off its report.
        ASSERT_GE(*t.recordCount(), version.size());
        for (const auto& [recno, v] : version) {
            ASSERT_TRUE(t.goTo(recno).ok());
            EXPECT_EQ(trimmed(*t.getText("NAME")), "R" + std::to_string(recno));
            EXPECT_EQ(**t.getNumber("NR"), recno);
            auto memo = t.getMemo("NOTIZ");
            ASSERT_TRUE(memo.ok()) << memo.error().message;
            // The update in flight at the kill may or may not have landed.
            const int next = static_cast<int>(version.rbegin()->first);
            EXPECT_TRUE(*memo == memoFor(recno, v) || *memo == memoFor(recno, next) ||
                        *memo == memoFor(recno, next + 1))
                << "record " << recno;
        }
    }
}

// The file seam kills the writer after exactly N writes, for every N of a fixed script: each time
// the table opens and holds what was committed.
TEST_F(TableProcessesTest, KilledAfterEveryWriteLeavesAnOpenableTable)
{
    // A new table for each n gives every run the same starting state, so the kill moves forward
    // through one and the same sequence of writes.
    for (int n = 1;; ++n) {
        const std::string file = folder.file("STEP" + std::to_string(n) + ".DBF").string();
        ASSERT_TRUE(Table::create(file, kProcessStructure).ok());
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = spawn([&] {
            close(report[0]);
            telv::test::FaultEnv env;
            auto t = Table::open(file, OpenOptions{.env = &env});
            if (!t)
                return 10;
            Table& table = **t;
            // Armed only after the open, so the kill falls into the appends below and not into
            // opening the table.
            env.inject(telv::test::FaultEnv::Step::Change, n, telv::test::FaultEnv::Action::Kill);
            for (std::uint32_t i = 1; i <= 3; ++i) {
                if (!table.append().ok() || !table.putText("NAME", "R" + std::to_string(i)).ok() ||
                    !table.putMemo("NOTIZ", memoFor(i, 0)).ok() || !table.unlockAll().ok())
                    return 11;
                (void)!write(report[1], &i, sizeof i);
            }
            return 0;
        });
        close(report[1]);
        // Waiting before reading cannot block the child: it reports at most three numbers of four
        // bytes, which fit into the pipe.
        const int status = waitExit(child);
        std::uint32_t committed = 0;
        // The numbers arrive in rising order, so the last one is also the count of committed
        // records.
        for (std::uint32_t r; read(report[0], &r, sizeof r) == sizeof r;)
            committed = r;
        close(report[0]);
        auto opened = Table::open(file);
        ASSERT_TRUE(opened.ok()) << "after " << n << " writes: " << opened.error().message;
        ASSERT_GE(*(*opened)->recordCount(), committed);
        for (std::uint32_t r = 1; r <= committed; ++r) {
            ASSERT_TRUE((*opened)->goTo(r).ok());
            EXPECT_EQ(trimmed(*(*opened)->getText("NAME")), "R" + std::to_string(r));
            EXPECT_EQ(*(*opened)->getMemo("NOTIZ"), memoFor(r, 0));
        }
        // Status 0 means the script finished before its nth write, so all kill points have been
        // tried. The checks above have by then also covered this undisturbed run.
        if (status == 0)
            break;
        ASSERT_EQ(status, 128 + SIGKILL);
        ASSERT_LT(n, 100);
    }
}

namespace {

constexpr std::uint32_t kPackRecords = telv::test::stressSize(20u, 8u);

// A table with live and deleted records and memos, for the pack tests (written without flushes to
// the disk: they only cost time here).
void fillForPack(const std::string& file)
{
    telv::test::FaultEnv counting;
    auto t = Table::open(file, OpenOptions{.exclusive = true, .env = &counting}).value();
    for (std::uint32_t i = 1; i <= kPackRecords; ++i) {
        ASSERT_TRUE(t->append().ok());
        ASSERT_TRUE(t->putText("NAME", "R" + std::to_string(i)).ok());
        ASSERT_TRUE(t->putMemo("NOTIZ", memoFor(i, 0)).ok());
        // Every third record is deleted: with 20 records these are 3, 6, 9, 12, 15 and 18, which
        // leaves 14 live ones for expectLiveRecords.
        if (i % 3 == 0) {
            ASSERT_TRUE(t->deleteRecord().ok());
        }
    }
}

// After a pack that may have failed anywhere, every live record is still there with its memo.
void expectLiveRecords(const std::string& file, const std::string& when)
{
    // Hiding deleted records makes the expected result the same whether the pack took effect or
    // not: before it they are skipped, after it they are gone.
    auto opened = Table::open(file, OpenOptions{.deletedHidden = true});
    ASSERT_TRUE(opened.ok()) << when << ": " << opened.error().message;
    Table& t = **opened;
    std::vector<std::string> names;
    for (Status s = t.goTop(); s.ok() && !t.eof(); s = t.skip()) {
        const std::string name = trimmed(*t.getText("NAME"));
        names.push_back(name);
        // The memo is checked against the number in the name, not the record number, because a
        // pack renumbers. R4 is record 4 before the pack and record 3 after it.
        EXPECT_EQ(*t.getMemo("NOTIZ"), memoFor(std::stoul(name.substr(1)), 0)) << when;
    }
    std::vector<std::string> expected;
    for (std::uint32_t i = 1; i <= kPackRecords; ++i)
        if (i % 3 != 0)
            expected.push_back("R" + std::to_string(i));
    // Comparing the whole list in order catches lost, doubled and reordered records alike.
    EXPECT_EQ(names, expected) << when;
}

} // namespace

TEST_F(TableProcessesTest, PackFailingAtAnyWriteLosesNothing)
{
    for (int n = 1;; ++n) {
        const std::string file = folder.file("PFAIL" + std::to_string(n) + ".DBF").string();
        ASSERT_TRUE(Table::create(file, kProcessStructure).ok());
        fillForPack(file);
        Status packed = success();
        {
            // Declared before the table so that it outlives it; the table works through this
            // object until it is closed at the end of the block.
            telv::test::FaultEnv env;
            auto t = Table::open(file, OpenOptions{.exclusive = true, .env = &env}).value();
            env.inject(telv::test::FaultEnv::Step::Write, n, telv::test::FaultEnv::Action::FailOnwards);
            packed = TableMaintenance::pack(*t);
            // Lifts the fault before the table closes, so only the pack ran under it. The block
            // then ends the exclusive open, and the check can open the file.
            env.clear();
        }
        expectLiveRecords(file, "failing from write " + std::to_string(n));
        if (packed.ok())
            break;
        ASSERT_LT(n, 500);
    }
}

TEST_F(TableProcessesTest, PackKilledAtAnyWriteLosesNothing)
{
    // Only every third kill point is tried (1, 4, 7 and so on), which keeps the number of forks
    // and packs down.
    for (int n = 1;; n += 3) {
        const std::string file = folder.file("PKILL" + std::to_string(n) + ".DBF").string();
        ASSERT_TRUE(Table::create(file, kProcessStructure).ok());
        fillForPack(file);
        const pid_t child = spawn([&] {
            telv::test::FaultEnv env;
            auto t = Table::open(file, OpenOptions{.exclusive = true, .env = &env});
            if (!t)
                return 10;
            env.inject(telv::test::FaultEnv::Step::Change, n, telv::test::FaultEnv::Action::Kill);
            return TableMaintenance::pack(**t).ok() ? 0 : 11;
        });
        const int status = waitExit(child);
        expectLiveRecords(file, "killed after write " + std::to_string(n));
        if (status == 0)
            break;
        ASSERT_EQ(status, 128 + SIGKILL);
        ASSERT_LT(n, 500);
    }
}

namespace {

constexpr int kPacks = telv::test::stressSize(100, 10);

} // namespace

// Another station tries to open the table all the time while it is packed again and again: it
// never gets in between the swap and the packer, so every pack finishes and every record the other
// station appended is kept.
TEST_F(TableProcessesTest, PackKeepsTheTableToItselfThroughTheSwap)
{
    ASSERT_TRUE(TableMaintenance::create(folder.file("PACKED.DBF").string(), kProcessStructure,
                                         CreateOptions{.structuralIndex = true}, {{"NAME", "UPPER(NAME)", "", false, false}})
                    .ok());
    const std::string file = folder.file("PACKED.DBF").string();
    fillForPack(file);
    int report[2], stop[2];
    ASSERT_EQ(pipe(report), 0);
    ASSERT_EQ(pipe(stop), 0);
    const pid_t other = spawn([&] {
        close(report[0]);
        close(stop[1]);
        // A read on the empty pipe now fails at once instead of waiting, so the loop condition is
        // a poll: the station goes on until the stop byte arrives.
        fcntl(stop[0], F_SETFL, O_NONBLOCK);
        std::uint32_t appended = 0;
        for (char c; read(stop[0], &c, 1) != 1;) {
            auto t = Table::open(file);
            // An open refused during a pack is simply tried again. A record counts only after a
            // successful close, and a try that failed later than its append uses the same name
            // again, which the set of names at the end tolerates.
            if (t && (*t)->append().ok() && (*t)->putText("NAME", "Other" + std::to_string(appended + 1)).ok() &&
                (*t)->close().ok())
                ++appended;
            usleep(200);
        }
        (void)!write(report[1], &appended, sizeof appended);
        return 0;
    });
    close(report[1]);
    close(stop[0]);
    // Whatever happens below, the other station stops with the test.
    struct Reaper {
        pid_t pid;
        ~Reaper() { kill(pid, SIGKILL); }
    } reaper{other};
    for (int pack = 0; pack < kPacks; ++pack) {
        auto t = Table::open(file, OpenOptions{.exclusive = true});
        // Only Locked is worth another try, as the station may have the table open at that moment;
        // other errors end the loop at once. 10000 pauses of 100 microseconds make at least one
        // second of patience.
        for (int tries = 0; !t && t.error().code == ErrorCode::Locked && tries < 10000; ++tries) {
            usleep(100);
            t = Table::open(file, OpenOptions{.exclusive = true});
        }
        ASSERT_TRUE(t.ok()) << describe(t.error());
        Status packed = TableMaintenance::pack(**t);
        ASSERT_TRUE(packed.ok()) << "pack " << pack << ": " << describe(packed.error());
    }
    ASSERT_EQ(write(stop[1], "s", 1), 1);
    std::uint32_t appended = 0;
    // Blocks until the station has seen the stop byte and sent its count.
    ASSERT_EQ(read(report[0], &appended, sizeof appended), sizeof appended);
    EXPECT_EQ(waitExit(other), 0);
    auto t = Table::open(file).value();
    std::set<std::string> names;
    for (Status s = t->goTop(); s.ok() && !t->eof(); s = t->skip())
        names.insert(trimmed(*t->getText("NAME")));
    for (std::uint32_t i = 1; i <= appended; ++i)
        EXPECT_EQ(names.count("Other" + std::to_string(i)), 1u) << i;
    Status checked = TableCheck::run(file);
    EXPECT_TRUE(checked.ok()) << describe(checked.error());
}

// Other xBase programs on Linux mark their opens with flock() on the whole file, and we do too.
TEST_F(TableProcessesTest, WholeFileLockKeepsOtherProgramsOutAndIsSeenByThem)
{
    // Plays the other program: returns a descriptor that holds the lock, or -1 if the lock was
    // refused. The caller closes the descriptor, and that releases the lock. Its own open()
    // matters, because flock() locks belong to the open file and so conflict even inside one
    // process.
    const auto foreign = [&](int operation) {
        const int fd = ::open(path.c_str(), O_RDWR);
        EXPECT_GE(fd, 0);
        if (flock(fd, operation | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    };
    {
        const int exclusive = foreign(LOCK_EX);
        ASSERT_GE(exclusive, 0);
        EXPECT_EQ(Table::open(path).error().code, ErrorCode::Locked);
        EXPECT_TRUE(*Table::isOpenAnywhere(path));
        ::close(exclusive);
    }
    {
        const int shared = foreign(LOCK_SH);
        ASSERT_GE(shared, 0);
        // The table opened here is a temporary and closes with the statement, so the refusal on
        // the next line comes from the foreign lock alone.
        EXPECT_TRUE(Table::open(path).ok());
        EXPECT_EQ(Table::open(path, OpenOptions{.exclusive = true}).error().code, ErrorCode::Locked);
        EXPECT_TRUE(*Table::isOpenAnywhere(path));
        ::close(shared);
    }
    EXPECT_FALSE(*Table::isOpenAnywhere(path));
    {
        auto ours = Table::open(path).value();
        // A shared open of ours holds a shared flock(): it shuts out an exclusive one but lets
        // another shared one in. The exclusive open further down refuses even that.
        EXPECT_EQ(foreign(LOCK_EX), -1);
        const int shared = foreign(LOCK_SH);
        EXPECT_GE(shared, 0);
        ::close(shared);
    }
    {
        auto ours = Table::open(path, OpenOptions{.exclusive = true}).value();
        EXPECT_EQ(foreign(LOCK_SH), -1);
    }
}
