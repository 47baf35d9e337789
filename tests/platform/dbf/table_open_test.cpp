// Opens while other stations hold the table's index lock or finish the swap of a pack that was
// killed: an open never leaves a table that writes around its index, and never fails for a swap
// that another opener is finishing.
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/file_swap.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_check.h"
#include "platform/dbf/table_maintenance.h"
#include "platform/runtime/codepage.h"

#include "fault_env.h"
#include "station_processes.h"
#include "stress_size.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace platform;
using namespace platform::dbf;

namespace {

const std::vector<FieldDef> kOpenFields = {{"NAME", 'C', 12, 0}, {"NR", 'N', 7, 0}, {"NOTIZ", 'M', 10, 0}};
const std::vector<TagDefinition> kOpenTags = {{"NAME", "UPPER(NAME)", "", false, false}};

std::string trimmedName(std::string s)
{
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string memoFor(int nr)
{
    return std::string(std::size_t(nr * 41 % 150), char('a' + nr % 26));
}

std::string what(const Error& error)
{
    return error.message + " | " + error.context;
}

class TableOpenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.file("OFFEN.DBF").string();
        ASSERT_TRUE(TableMaintenance::create(path, kOpenFields, CreateOptions{.structuralIndex = true}, kOpenTags).ok());
    }
    // Records R1..Rcount with memos; every third one deleted.
    void fill(int count)
    {
        auto t = Table::open(path).value();
        for (int i = 1; i <= count; ++i) {
            ASSERT_TRUE(t->append().ok());
            ASSERT_TRUE(t->putText("NAME", "R" + std::to_string(i)).ok());
            ASSERT_TRUE(t->putNumber("NR", i).ok());
            ASSERT_TRUE(t->putMemo("NOTIZ", memoFor(i)).ok());
            if (i % 3 == 0)
                ASSERT_TRUE(t->deleteRecord().ok());
            ASSERT_TRUE(t->unlockAll().ok());
        }
    }
    // The record a name is found at under the NAME tag, 0 for none.
    static std::uint32_t seek(Table& t, const std::string& name)
    {
        auto order = t.index()->order("NAME");
        if (!order)
            return 0;
        auto found = t.seek(**order, runtime::upper(name, runtime::CodePage::Cp850), false, false);
        return found && *found ? t.recno() : 0;
    }

    telv::test::TempDataFolder folder;
    std::string path;
};

// A station that holds the table's index lock until told to let it go.
class IndexLockHolder {
public:
    explicit IndexLockHolder(const std::string& path)
    {
        EXPECT_EQ(pipe(m_held), 0);
        EXPECT_EQ(pipe(m_release), 0);
        m_pid = telv::test::startStations(1, [&](int) {
            auto t = Table::open(path);
            if (!t || !t.value()->index())
                return 10;
            auto& index = dynamic_cast<CdxIndex&>(*t.value()->index());
            if (!index.file().lock())
                return 11;
            (void)!write(m_held[1], "h", 1);
            char c;
            (void)!read(m_release[0], &c, 1);
            return index.file().unlock() ? 0 : 12;
        });
        char c;
        EXPECT_EQ(read(m_held[0], &c, 1), 1);
    }
    ~IndexLockHolder() { release(); }
    void release()
    {
        if (m_pid.empty())
            return;
        (void)!write(m_release[1], "r", 1);
        telv::test::expectStationsDone(m_pid);
        m_pid.clear();
        for (int fd : {m_held[0], m_held[1], m_release[0], m_release[1]})
            close(fd);
    }

private:
    int m_held[2] = {-1, -1};
    int m_release[2] = {-1, -1};
    std::vector<pid_t> m_pid;
};

} // namespace

// An open that cannot have the index lock in time fails as locked: a table opened without its
// index would append and change records that no seek finds, and the next open would not know.
TEST_F(TableOpenTest, IndexLockedLongerThanTheOpenWaitsFailsTheOpen)
{
    fill(4);
    {
        IndexLockHolder holder(path);
        for (bool readOnly : {false, true}) {
            SCOPED_TRACE(readOnly ? "read-only" : "for writing");
            auto t = Table::open(path, OpenOptions{.readOnly = readOnly, .indexLockTimeoutMs = 100});
            ASSERT_FALSE(t.ok()) << "opened " << (t.ok() && !t.value()->index() ? "without its index" : "");
            EXPECT_EQ(t.error().code, ErrorCode::Locked);
            EXPECT_NE(t.error().message.find("index"), std::string::npos) << what(t.error());
        }
    }
    auto t = Table::open(path, OpenOptions{.indexLockTimeoutMs = 100});
    ASSERT_TRUE(t.ok()) << what(t.error());
    ASSERT_NE(t.value()->index(), nullptr);
    ASSERT_TRUE(t.value()->append().ok());
    ASSERT_TRUE(t.value()->putText("NAME", "Neu").ok());
    ASSERT_TRUE(t.value()->unlockAll().ok());
    EXPECT_EQ(seek(**t, "Neu"), 5u);
    t.value().reset();
    EXPECT_TRUE(TableCheck::run(path).ok());
}

// A damaged index leaves the table in record order and read-only, saying why: nothing is written
// that the index misses, and a re-index can rebuild it from records that agree with it.
TEST_F(TableOpenTest, DamagedIndexOpensTheTableReadOnlyWithTheReason)
{
    fill(4);
    std::ofstream(FileFinder::indexFileOf(path), std::ios::binary | std::ios::trunc) << std::string(1536, 'Z');
    auto t = Table::open(path);
    ASSERT_TRUE(t.ok()) << what(t.error());
    Table& table = **t;
    EXPECT_EQ(table.index(), nullptr);
    ASSERT_TRUE(table.indexError().has_value());
    EXPECT_EQ(table.indexError()->code, ErrorCode::Corruption);
    EXPECT_TRUE(table.readOnly());
    EXPECT_EQ(table.append().error().code, ErrorCode::ReadOnly);
    ASSERT_TRUE(table.goTo(1).ok());
    EXPECT_EQ(table.lockRecord().error().code, ErrorCode::ReadOnly);
    EXPECT_EQ(table.putText("NAME", "Anders").error().code, ErrorCode::ReadOnly);
    EXPECT_EQ(*table.recordCount(), 4u);
    EXPECT_EQ(trimmedName(*table.getText("NAME")), "R1");
}

namespace {

// A file system whose renames each take a while, the first one telling `openers` stations that
// the swap is being finished now.
class SlowRenames : public Env {
public:
    SlowRenames(int tell, int openers) : m_tell(tell), m_openers(openers) {}
    Status rename(const std::string& from, const std::string& to) override
    {
        if (m_tell >= 0) {
            const std::string go(std::size_t(m_openers), 'g');
            (void)!::write(m_tell, go.data(), go.size());
            m_tell = -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Env::rename(from, to);
    }

private:
    int m_tell;
    int m_openers;
};

// Whether the table's visible records are R1..Rcount but every third (deleted), each with its memo.
bool holdsLiveRecords(Table& t, int count)
{
    t.setDeletedHidden(true);
    std::vector<std::string> expected, seen;
    for (int i = 1; i <= count; ++i)
        if (i % 3 != 0)
            expected.push_back("R" + std::to_string(i) + "/" + memoFor(i));
    for (Status s = t.goTop(); s && !t.eof(); s = t.skip()) {
        auto name = t.getText("NAME");
        auto memo = t.getMemo("NOTIZ");
        if (!name || !memo)
            return false;
        seen.push_back(trimmedName(*name) + "/" + *memo);
    }
    return seen == expected;
}

constexpr int kOpenRecords = 8;

// A station that opens the table: 0 when it gets in and sees every live record, 2 when the open is
// refused as locked.
int openAndLook(const std::string& path, Env* env = nullptr)
{
    auto t = Table::open(path, OpenOptions{.env = env});
    if (!t)
        return t.error().code == ErrorCode::Locked ? 2 : 3;
    return holdsLiveRecords(**t, kOpenRecords) ? 0 : 4;
}

// Kills a pack of the table at its `n`-th change; true when the pack finished instead.
bool packKilledAt(const std::string& path, int n)
{
    const auto pids = telv::test::startStations(1, [&](int) {
        telv::test::FaultEnv env;
        auto t = Table::open(path, OpenOptions{.exclusive = true, .deletedHidden = true, .env = &env});
        if (!t)
            return 10;
        env.inject(telv::test::FaultEnv::Step::Change, n, telv::test::FaultEnv::Action::Kill);
        return TableMaintenance::pack(**t).ok() ? 0 : 11;
    });
    int status = 0;
    EXPECT_EQ(waitpid(pids.front(), &status, 0), pids.front());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "pack ended with " << status;
    return false;
}

} // namespace

// Right after a pack was killed past its commit point, the first opener finishes the swap; the
// stations that open at that moment wait for it, as for any short exclusive use.
TEST_F(TableOpenTest, StationsOpeningWhileAnotherFinishesAKilledPacksSwapWaitForIt)
{
    fill(kOpenRecords);
    const std::string ready = FileSwap::namesFor(path).ready;
    for (int n = 1; !std::filesystem::exists(ready); ++n) {
        ASSERT_FALSE(packKilledAt(path, n)) << "the pack never stopped past its commit point";
        ASSERT_LT(n, 500);
    }
    constexpr int kOpeners = 5;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const auto stations = telv::test::startStations(1 + kOpeners, [&](int number) {
        if (number == 0) {
            close(go[0]);
            SlowRenames slow(go[1], kOpeners);
            return openAndLook(path, &slow);
        }
        close(go[1]);
        char c;
        return read(go[0], &c, 1) == 1 ? openAndLook(path) : 10;
    });
    close(go[0]);
    close(go[1]);
    telv::test::expectStationsDone(stations);
    EXPECT_FALSE(FileSwap::pending(path));
    EXPECT_TRUE(TableCheck::run(path).ok());
}

// The kill loop of a pack, with stations opening all at once after every kill: whichever of them
// finishes or discards the swap, the others get in and see every live record.
TEST_F(TableOpenTest, StationsOpeningTogetherAfterEveryKillOfAPackAllGetIn)
{
    const int openers = telv::test::stressSize(4, 2);
    const std::filesystem::path pristine = folder.file("PRISTINE");
    fill(kOpenRecords);
    std::filesystem::create_directory(pristine);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), pristine / entry.path().filename());
    for (int n = 1;; n += telv::test::stressSize(1, 4)) {
        SCOPED_TRACE("pack killed at change " + std::to_string(n));
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.is_regular_file())
                std::filesystem::remove(entry.path());
        for (const auto& entry : std::filesystem::directory_iterator(pristine))
            std::filesystem::copy_file(entry.path(), folder.path() / entry.path().filename());
        const bool finished = packKilledAt(path, n);
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        const auto stations = telv::test::startStations(openers, [&](int) {
            close(go[1]);
            char c;
            return read(go[0], &c, 1) == 0 ? openAndLook(path) : 10;
        });
        close(go[0]);
        close(go[1]);  // all start at once
        telv::test::expectStationsDone(stations);
        EXPECT_FALSE(FileSwap::pending(path));
        const Status checked = TableCheck::run(path);
        EXPECT_TRUE(checked.ok()) << what(checked.error());
        if (finished || HasFailure())
            break;
        ASSERT_LT(n, 1000);
    }
}

// Writers open, append and close again and again while another station takes the index lock for
// spells longer and shorter than they wait for it at the open. An open either gets the index or
// fails; every append reported done is found through the index, and the check passes.
TEST_F(TableOpenTest, WritersOpeningDuringLongIndexLocksNeverWriteAroundTheIndex)
{
    const int writers = 3;
    const int rounds = telv::test::stressSize(60, 15);
    int report[2], stop[2];
    ASSERT_EQ(pipe(report), 0);
    ASSERT_EQ(pipe(stop), 0);
    const auto holder = telv::test::startStations(1, [&](int) {
        close(report[0]);
        close(report[1]);
        close(stop[1]);
        fcntl(stop[0], F_SETFL, O_NONBLOCK);
        auto t = Table::open(path);
        if (!t || !t.value()->index())
            return 40;
        auto& index = dynamic_cast<CdxIndex&>(*t.value()->index());
        std::mt19937 random(7);
        for (char c; read(stop[0], &c, 1) != 1;) {
            if (!index.file().lock())
                continue;
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 120));
            if (!index.file().unlock())
                return 41;
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 30));
        }
        return 0;
    });
    const auto stations = telv::test::startStations(writers, [&](int number) {
        close(report[0]);
        int refused = 0;
        for (int i = 0; i < rounds; ++i) {
            auto t = Table::open(path, OpenOptions{.indexLockTimeoutMs = 40});
            if (!t) {
                if (t.error().code != ErrorCode::Locked)
                    return 50;
                ++refused;
                continue;
            }
            const std::string name = "W" + std::to_string(number) + "-" + std::to_string(i);
            Table& table = **t;
            Status s = table.append();
            if (s)
                s = table.putText("NAME", name);
            if (s)
                s = table.unlockAll();
            if (s) {
                const std::string line = name + "\n";
                (void)!write(report[1], line.data(), line.size());
            } else if (s.error().code != ErrorCode::Locked) {
                return 51;
            }
        }
        return 0;
    });
    close(report[1]);
    std::string reported;
    char buffer[4096];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, std::size_t(n));
    close(report[0]);
    telv::test::expectStationsDone(stations);
    ASSERT_EQ(write(stop[1], "s", 1), 1);
    close(stop[1]);
    close(stop[0]);
    telv::test::expectStationsDone(holder);
    auto t = Table::open(path).value();
    std::istringstream names(reported);
    int found = 0;
    for (std::string name; std::getline(names, name); ++found) {
        const std::uint32_t recno = seek(*t, name);
        ASSERT_NE(recno, 0u) << name << " was appended, but no seek finds it";
        EXPECT_EQ(trimmedName(*t->getText("NAME")), name);
    }
    EXPECT_GT(found, 0);
    t.reset();
    const Status checked = TableCheck::run(path);
    EXPECT_TRUE(checked.ok()) << what(checked.error());
}
