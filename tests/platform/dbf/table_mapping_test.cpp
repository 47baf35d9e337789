// Stations that read table and index through mappings while the files grow far past the first
// mapping's length: several objects of one process, an exclusive user that packs, zaps and takes
// appends back, and forked stations whose writer dies at any write. A station whose file system
// maps nothing must behave the same.
#include "cdx_test_table.h"

#include "platform/dbf/file_finder.h"
#include "platform/dbf/key_encoder.h"
#include "platform/dbf/table_check.h"
#include "platform/dbf/table_maintenance.h"

#include "fault_env.h"
#include "station_processes.h"
#include "stress_size.h"

#include <atomic>
#include <random>
#include <sys/mman.h>
#include <unistd.h>

using namespace cdxtest;
using telv::test::FaultEnv;

namespace {

// Wide records and long keys: a few thousand records take table and index past 1 MB.
const std::vector<FieldDef> kWideFields = {{"NAME", 'C', 200, 0}, {"NR", 'N', 8, 0}};
constexpr std::uint64_t kFirstMapping = 1 << 20;
// Enough records for that; fewer under the sanitizers, whose run looks for memory faults.
constexpr std::uint32_t kGrowRecords = telv::test::stressSize(6000u, 1200u);

void expectPastFirstMapping(const std::string& path)
{
    if (!telv::test::kSanitizedBuild) {
        EXPECT_GT(std::filesystem::file_size(path), kFirstMapping) << path;
    }
}

// The NAME that belongs to an NR: a record whose NAME differs was read torn or stale.
std::string nameOf(std::uint32_t nr)
{
    std::string name;
    std::uint32_t x = nr * 2654435761u + 1;
    while (name.size() < 200) {
        x = x * 1103515245u + 12345u;
        name.push_back(char('A' + (x >> 16) % 26));
    }
    return name;
}

class NoMappingEnv : public FaultEnv {
public:
    Result<std::uint8_t*> mapShared(int, std::size_t, bool, const std::string& path) override
    {
        return makeError(ErrorCode::IoError, "cannot map file", path);
    }
};

// Maps each file once: a file that outgrows that mapping is read and written by system calls.
class FirstMappingOnlyEnv : public FaultEnv {
public:
    Result<std::uint8_t*> mapShared(int fd, std::size_t size, bool writable, const std::string& path) override
    {
        if (!m_mapped.insert(path).second)
            return makeError(ErrorCode::IoError, "cannot map file", path);
        return FaultEnv::mapShared(fd, size, writable, path);
    }

private:
    std::set<std::string> m_mapped;
};

enum class Mapping { Grown, FirstOnly, None };
struct MappingCase {
    const char* what;
    Mapping mapping;
};
const MappingCase kMappingCases[] = {
    {"mapped", Mapping::Grown}, {"first mapping only", Mapping::FirstOnly}, {"no mapping", Mapping::None}};

std::unique_ptr<FaultEnv> envFor(const MappingCase& c)
{
    switch (c.mapping) {
    case Mapping::Grown: return std::make_unique<FaultEnv>();
    case Mapping::FirstOnly: return std::make_unique<FirstMappingOnlyEnv>();
    case Mapping::None: break;
    }
    return std::make_unique<NoMappingEnv>();
}

std::string createWideTable(const telv::test::TempDataFolder& folder)
{
    const std::string dbf = folder.file("WEIT.DBF").string();
    EXPECT_TRUE(TableMaintenance::create(dbf, kWideFields, CreateOptions{.structuralIndex = true},
                                         {{"NAME", "NAME", "", false, false}, {"NR", "NR", "", false, false}})
                    .ok());
    return dbf;
}

Status appendWide(Table& t, std::uint32_t nr)
{
    Status s = t.append();
    if (s)
        s = t.putText("NAME", nameOf(nr));
    if (s)
        s = t.putNumber("NR", nr);
    if (s)
        s = t.commit();
    if (s)
        s = t.unlockAll();
    return s;
}

std::uint32_t nrOf(const Table& t)
{
    return std::uint32_t(t.getNumber("NR")->value_or(0));
}

// Walks the NR order: the records with a `settled` NR (one that no station is changing right now)
// once each, in ascending order, each with the NAME of its NR. Returns the NRs met, or an empty list
// with `fault` set.
std::vector<std::uint32_t> walkWide(Table& t, std::string& fault,
                                    const std::function<bool(std::uint32_t)>& settled = [](std::uint32_t) { return true; })
{
    auto order = t.index()->order("NR");
    if (!order) {
        fault = "no NR order: " + describe(order);
        return {};
    }
    t.setOrder(*order);
    std::vector<std::uint32_t> nrs;
    std::set<std::uint32_t> recnos;
    std::uint32_t lastSettled = 0;
    Status moved = t.goTop();
    for (; moved.ok() && !t.eof(); moved = t.skip()) {
        const std::uint32_t nr = nrOf(t);
        if (settled(nr) && !recnos.insert(t.recno()).second)
            fault = "record " + std::to_string(t.recno()) + " met twice";
        else if (settled(nr) && nr < lastSettled)
            fault = "NR " + std::to_string(nr) + " (record " + std::to_string(t.recno()) + ") after " +
                    std::to_string(lastSettled) + ", " + std::to_string(nrs.size()) + " met";
        else if (settled(nr) && *t.getText("NAME") != nameOf(nr))
            fault = "record " + std::to_string(t.recno()) + " does not hold the NAME of NR " + std::to_string(nr);
        if (!fault.empty())
            return {};
        if (settled(nr))
            lastSettled = nr;
        nrs.push_back(nr);
    }
    if (!moved.ok())
        fault = "walk failed: " + describe(moved);
    return nrs;
}

} // namespace

// One writer object, one reading object and one read-only object in one process: every look after a
// change sees all of it, also once both files have outgrown the mapping made when they were opened.
TEST(TableMapping, ObjectsOfOneProcessSeeEveryChangeWhileTheFilesOutgrowTheirMappings)
{
    constexpr std::uint32_t kRecords = kGrowRecords;
    for (const MappingCase& c : kMappingCases) {
        SCOPED_TRACE(c.what);
        telv::test::TempDataFolder folder;
        const std::string dbf = createWideTable(folder);
        auto writerEnv = envFor(c), readerEnv = envFor(c), readOnlyEnv = envFor(c);
        auto writer = Table::open(dbf, {.env = writerEnv.get()});
        auto reader = Table::open(dbf, {.env = readerEnv.get()});
        auto readOnly = Table::open(dbf, {.readOnly = true, .env = readOnlyEnv.get()});
        ASSERT_TRUE(writer.ok() && reader.ok() && readOnly.ok());
        // Used alone, a table shortens its file: not while other objects of this process map it.
        EXPECT_FALSE(Table::open(dbf, {.exclusive = true}).ok());
        EXPECT_EQ(static_cast<CdxIndex*>((*reader)->index())->file().counterMapped(), c.mapping != Mapping::None);
        std::mt19937 random(7);
        std::uint32_t nextNr = 1;
        std::set<std::uint32_t> live;  // the NRs in the table
        for (std::uint32_t n = 1; n <= kRecords; ++n) {
            ASSERT_TRUE(appendWide(**writer, nextNr).ok()) << n;
            live.insert(nextNr++);
            if (n % 97 == 0) {  // an earlier record gets a new key
                Table& w = **writer;
                const std::uint32_t recno = 1 + random() % n;
                ASSERT_TRUE(w.goTo(recno).ok());
                ASSERT_TRUE(w.lockRecord().ok());
                live.erase(nrOf(w));
                ASSERT_TRUE(w.putText("NAME", nameOf(nextNr)).ok());
                ASSERT_TRUE(w.putNumber("NR", nextNr).ok());
                ASSERT_TRUE(w.commit().ok());
                ASSERT_TRUE(w.unlockAll().ok());
                live.insert(nextNr++);
            }
            if (n % 1000 != 0 && n != kRecords)
                continue;
            for (Table* station : {reader->get(), readOnly->get()}) {
                SCOPED_TRACE(std::string(station->readOnly() ? "read-only" : "reader") + " after " +
                             std::to_string(n) + " appends");
                EXPECT_EQ(*station->recordCount(), n);
                auto nr = station->index()->order("NR");
                auto found = station->seek(**nr, KeyEncoder::numberKey(*live.rbegin()), false, false);
                ASSERT_TRUE(found.ok() && *found) << describe(found);
                EXPECT_EQ(*station->getText("NAME"), nameOf(*live.rbegin()));
                std::string fault;
                const std::vector<std::uint32_t> met = walkWide(*station, fault);
                ASSERT_EQ(fault, "");
                EXPECT_EQ(std::set<std::uint32_t>(met.begin(), met.end()), live);
            }
        }
        expectPastFirstMapping(dbf);
        expectPastFirstMapping(FileFinder::indexFileOf(dbf));
        writer->reset();
        reader->reset();
        readOnly->reset();
        Status checked = TableCheck::run(dbf);
        EXPECT_TRUE(checked.ok()) << describe(checked);
    }
}

// Used alone, the table shortens its own file: a taken-back append, pack and zap, each followed by
// reads of every record, past the first mapping's length.
TEST(TableMapping, ExclusiveUserReadsEveryRecordAfterTakeBackPackAndZap)
{
    for (const MappingCase& c : kMappingCases) {
        SCOPED_TRACE(c.what);
        telv::test::TempDataFolder folder;
        const std::string dbf = createWideTable(folder);
        auto env = envFor(c);
        auto opened = Table::open(dbf, {.exclusive = true, .env = env.get()});
        ASSERT_TRUE(opened.ok()) << describe(opened);
        Table& t = **opened;
        const auto expectRecords = [&](std::uint32_t count, const std::function<std::uint32_t(std::uint32_t)>& nrAt) {
            ASSERT_EQ(*t.recordCount(), count);
            for (std::uint32_t r = 1; r <= count; ++r) {
                ASSERT_TRUE(t.goTo(r).ok()) << r;
                ASSERT_EQ(nrOf(t), nrAt(r)) << r;
                ASSERT_EQ(*t.getText("NAME"), nameOf(nrAt(r))) << r;
            }
            std::string fault;
            EXPECT_EQ(walkWide(t, fault).size(), count);
            EXPECT_EQ(fault, "");
            t.setOrder(nullptr);
        };
        const auto same = [](std::uint32_t r) { return r; };
        constexpr std::uint32_t kRecords = kGrowRecords;
        for (std::uint32_t nr = 1; nr <= kRecords; ++nr)
            ASSERT_TRUE(appendWide(t, nr).ok());
        expectPastFirstMapping(dbf);
        // An append whose blank record or count cannot be written is taken back: the file ends
        // after the last record.
        for (int write : {1, 2}) {
            SCOPED_TRACE("failing write " + std::to_string(write));
            env->inject(FaultEnv::Step::Write, write, FaultEnv::Action::Fail, ".dbf");
            EXPECT_FALSE(t.append().ok());
            env->clear();
            EXPECT_EQ(std::filesystem::file_size(dbf),
                      t.header().length() + kRecords * t.header().recordLength() + 1);
            expectRecords(kRecords, same);
        }
        ASSERT_TRUE(appendWide(t, kRecords + 1).ok());
        expectRecords(kRecords + 1, same);
        // Pack keeps the odd records: the file is about half as long.
        for (std::uint32_t r = 2; r <= kRecords + 1; r += 2) {
            ASSERT_TRUE(t.goTo(r).ok());
            ASSERT_TRUE(t.deleteRecord().ok());
        }
        ASSERT_TRUE(t.commit().ok());
        ASSERT_TRUE(TableMaintenance::pack(t).ok());
        expectRecords(kRecords / 2 + 1, [](std::uint32_t r) { return 2 * r - 1; });
        ASSERT_TRUE(TableMaintenance::zap(t).ok());
        expectRecords(0, same);
        for (std::uint32_t nr = 1; nr <= kRecords; ++nr)
            ASSERT_TRUE(appendWide(t, nr).ok());
        expectRecords(kRecords, same);
        opened->reset();
        Status checked = TableCheck::run(dbf);
        EXPECT_TRUE(checked.ok()) << describe(checked);
    }
}

namespace {

constexpr std::uint32_t kStayingWide = 40;                // records 1..40: NR = recno, never moved
constexpr std::uint32_t kAppendedNr = 1000;               // the n-th append's NR is kAppendedNr + n
constexpr std::uint32_t kWideAppends = kGrowRecords;      // past the first mapping of table and index
constexpr int kWideReaders = 2;                           // the second opens read-only

struct GrowBoard {
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::atomic<int> walks{0};
    std::atomic<std::uint32_t> appendsTaken{0};
    std::atomic<std::uint32_t> committedRecno[kWideAppends]{};  // 0 until committed
    char firstFailure[512]{};
};

void growFail(GrowBoard* board, const std::string& what)
{
    if (board->failures.fetch_add(1) == 0)
        std::snprintf(board->firstFailure, sizeof board->firstFailure, "%s", what.c_str());
}

// Appends (and marks staying records deleted or not) until the fault kills it at a random write.
int growWriter(const std::string& dbf, unsigned seed, GrowBoard* board)
{
    FaultEnv env;
    auto opened = Table::open(dbf, {.env = &env});
    if (!opened || (*opened)->indexError())
        return 2;
    Table& t = **opened;
    std::mt19937 random(seed);
    env.inject(FaultEnv::Step::Write, 1 + int(random() % 2000),
               seed % 2 ? FaultEnv::Action::Tear : FaultEnv::Action::Kill);
    for (;;) {
        Status s = success();
        if (random() % 5 == 0) {
            s = t.goTo(1 + random() % kStayingWide);
            if (s)
                s = t.lockRecord();
            if (s)
                s = random() % 2 ? t.deleteRecord() : t.recall();
            if (s)
                s = t.commit();
            if (s)
                s = t.unlockAll();
        } else {
            const std::uint32_t n = board->appendsTaken.fetch_add(1);
            if (n >= kWideAppends)
                return 0;
            s = appendWide(t, kAppendedNr + n);
            if (s)
                board->committedRecno[n].store(t.recno());
        }
        if (!s)
            return 4;
    }
}

// Walks must meet every staying record and every append committed before the walk began, once each,
// in order, each with its own NAME.
int growReader(const std::string& dbf, int number, GrowBoard* board)
{
    const bool readOnly = number == kWideReaders - 1;
    const std::string who = "station " + std::to_string(number) + (readOnly ? " (read-only)" : "");
    auto opened = Table::open(dbf, {.readOnly = readOnly});
    if (!opened || (*opened)->indexError()) {
        growFail(board, who + ": open failed");
        return 1;
    }
    Table& t = **opened;
    CdxFile& file = static_cast<CdxIndex*>(t.index())->file();
    while (!board->stop.load() && board->failures.load() == 0) {
        std::vector<std::uint32_t> committed(std::min(board->appendsTaken.load(), kWideAppends));
        for (std::size_t n = 0; n < committed.size(); ++n)
            committed[n] = board->committedRecno[n].load();
        const auto settled = [&](std::uint32_t nr) {
            return (nr >= 1 && nr <= kStayingWide) ||
                   (nr >= kAppendedNr && nr - kAppendedNr < committed.size() && committed[nr - kAppendedNr] != 0);
        };
        std::string fault;
        const std::vector<std::uint32_t> met = walkWide(t, fault, settled);
        if (!fault.empty()) {
            if (readOnly && file.repairNeeded()) {  // it waits for a station that may repair
                file.discard();
                ::usleep(1000);
                continue;
            }
            growFail(board, who + ": " + fault);
            break;
        }
        std::uint32_t staying = 0, appends = 0;
        for (std::uint32_t nr : met) {
            staying += nr >= 1 && nr <= kStayingWide;
            appends += nr >= kAppendedNr && settled(nr);
        }
        const auto due = std::uint32_t(committed.size() - std::count(committed.begin(), committed.end(), 0u));
        if (staying != kStayingWide || appends < due) {
            growFail(board, who + ": met " + std::to_string(staying) + " staying records and " +
                                std::to_string(appends) + " of " + std::to_string(due) + " committed appends");
            break;
        }
        board->walks.fetch_add(1);
    }
    return 0;
}

} // namespace

// Writer after writer appends until it is killed at a random write, every second one also in the
// middle of a copy into the mapped index file, while table and index grow past the first mapping's
// length; two stations walk the whole time.
TEST(TableMapping, WalksMeetEveryCommittedRecordWhileKilledWritersGrowTheFilesPastTheirMappings)
{
    telv::test::TempDataFolder folder;
    const std::string dbf = createWideTable(folder);
    {
        auto t = Table::open(dbf);
        ASSERT_TRUE(t.ok());
        for (std::uint32_t nr = 1; nr <= kStayingWide; ++nr)
            ASSERT_TRUE(appendWide(**t, nr).ok());
    }
    auto* board = static_cast<GrowBoard*>(
        ::mmap(nullptr, sizeof(GrowBoard), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(board, MAP_FAILED);
    new (board) GrowBoard;
    const std::vector<pid_t> readers =
        telv::test::startStations(kWideReaders, [&](int number) { return growReader(dbf, number, board); });
    const int killed = telv::test::runWriters(
        [&](int) { return board->appendsTaken.load() < kWideAppends && board->failures.load() == 0; },
        [&](int number) { return growWriter(dbf, 500 + unsigned(number), board); });
    board->stop.store(true);
    telv::test::expectStationsDone(readers);
    EXPECT_EQ(board->failures.load(), 0) << board->firstFailure;
    EXPECT_GT(killed, 3);
    EXPECT_GE(board->walks.load(), kWideReaders);
    expectPastFirstMapping(dbf);
    expectPastFirstMapping(FileFinder::indexFileOf(dbf));
    // A station that may write repairs what the last writer left; then all is sound.
    {
        auto t = Table::open(dbf);
        ASSERT_TRUE(t.ok()) << describe(t);
        std::string fault;  // appends of killed writers stay blank
        walkWide(**t, fault, [](std::uint32_t nr) { return nr != 0; });
        EXPECT_EQ(fault, "");
    }
    Status checked = TableCheck::run(dbf);
    EXPECT_TRUE(checked.ok()) << describe(checked);
    ::munmap(board, sizeof(GrowBoard));
}

// A shared append that fails leaves its slot in the file (other stations map it); whoever appends
// next takes the slot, also after failures of two stations in a row, and the file stays sound.
TEST(TableMapping, SlotsOfFailedSharedAppendsAreTakenByTheNextAppendOfAnyStation)
{
    {
        telv::test::TempDataFolder folder;
        const std::string dbf = createWideTable(folder);
        FaultEnv envA, envB;
        auto a = Table::open(dbf, {.env = &envA});
        auto b = Table::open(dbf, {.env = &envB});
        auto holder = Table::open(dbf);
        ASSERT_TRUE(a.ok() && b.ok() && holder.ok());
        for (std::uint32_t nr = 1; nr <= 10; ++nr)
            ASSERT_TRUE(appendWide(**a, nr).ok());
        // The blank record is written, its count is not.
        const auto failAppend = [&](Table& t, FaultEnv& env) {
            env.inject(FaultEnv::Step::Write, 2, FaultEnv::Action::Fail, ".dbf");
            EXPECT_FALSE(t.append().ok());
            env.clear();
        };
        const auto fileHolds = [&](std::uint32_t records) {
            const auto& h = (*a)->header();
            const auto size = std::filesystem::file_size(dbf);
            EXPECT_GE(size, h.length() + records * h.recordLength() + 1);
            EXPECT_LE(size, h.length() + (records + 1) * h.recordLength() + 1);
        };
        failAppend(**a, envA);
        fileHolds(10);
        failAppend(**b, envB);
        fileHolds(10);
        ASSERT_TRUE(appendWide(**b, 11).ok());
        EXPECT_EQ((*b)->recno(), 11u);
        fileHolds(11);
        failAppend(**b, envB);
        ASSERT_TRUE(appendWide(**a, 12).ok());
        EXPECT_EQ((*a)->recno(), 12u);
        ASSERT_TRUE(appendWide(**holder, 13).ok());
        EXPECT_EQ((*holder)->recno(), 13u);
        EXPECT_EQ(std::filesystem::file_size(dbf), (*a)->header().length() + 13u * (*a)->header().recordLength() + 1);
        for (Table* station : {a->get(), b->get(), holder->get()}) {
            std::string fault;
            const std::vector<std::uint32_t> met = walkWide(*station, fault);
            EXPECT_EQ(fault, "");
            EXPECT_EQ(met.size(), 13u);
        }
        Status checked = TableCheck::run(dbf);
        EXPECT_TRUE(checked.ok()) << describe(checked);
    }
}

// Three handles of one file (mapped for writing, mapped for reading, not mapped) write and read at
// random places while the file grows to several times its first mapping; then one handle alone
// also shortens it. Every read returns what a plain file holds.
TEST(MappedFile, HandlesReadWhatTheFileHoldsWhileItGrowsPastAndShrinksBelowTheMapping)
{
    telv::test::TempDataFolder folder;
    const std::string path = folder.file("DATEN.BIN").string();
    Env& env = Env::standard();
    ASSERT_TRUE(File::open(env, path, File::Mode::CreateNew).ok());
    std::vector<File> handles;
    for (int h = 0; h < 3; ++h)
        handles.push_back(std::move(File::open(env, path, File::Mode::ReadWrite).value()));
    ASSERT_TRUE(handles[0].map(true).ok());
    ASSERT_TRUE(handles[1].map(false).ok());
    std::string model;  // what the file holds
    std::mt19937 random(11);
    const auto step = [&](File& file, bool mayShorten) {
        const std::uint64_t offset = random() % (model.size() + 70000);
        const std::size_t length = 1 + random() % 9000;
        switch (random() % (mayShorten ? 4 : 3)) {
        case 0: {
            std::string bytes(length, '\0');
            for (char& b : bytes)
                b = char('a' + random() % 26);
            ASSERT_TRUE(file.writeAt(offset, bytes.data(), length).ok());
            if (model.size() < offset + length)
                model.resize(offset + length, '\0');
            model.replace(offset, length, bytes);
            break;
        }
        case 1: {
            std::string bytes(length, '\0');
            auto read = file.readAt(offset, bytes.data(), length);
            ASSERT_TRUE(read.ok());
            const std::size_t held = offset < model.size() ? std::min<std::size_t>(length, model.size() - offset) : 0;
            ASSERT_EQ(*read, held) << "at " << offset;
            ASSERT_EQ(bytes.substr(0, held), model.substr(std::min<std::size_t>(offset, model.size()), held))
                << "at " << offset;
            break;
        }
        case 2: ASSERT_EQ(*file.size(), model.size()); break;
        default: {
            const std::uint64_t size = random() % (model.size() + 1);
            ASSERT_TRUE(file.truncate(size).ok());
            model.resize(size);
        }
        }
    };
    while (model.size() < 3 * kFirstMapping) {
        step(handles[random() % 3], false);
        if (testing::Test::HasFatalFailure())
            return;
    }
    // Used alone, a handle may shorten the file below what it learned before.
    handles.resize(1);
    for (int i = 0; i < 3000 && !testing::Test::HasFatalFailure(); ++i)
        step(handles[0], true);
}

// A read from past the end of a mapped file finds nothing and proves nothing: a write after it at
// or past the end still makes the file longer, in the file's last page (where a copy into the mapping
// would vanish) and beyond it (where it would end the process with SIGBUS).
TEST(MappedFile, AReadFromPastTheEndLetsLaterWritesThereGrowTheFile)
{
    telv::test::TempDataFolder folder;
    for (const std::uint64_t writeAt : {std::uint64_t(200), std::uint64_t(9000)}) {
        SCOPED_TRACE("write at " + std::to_string(writeAt));
        const std::string path = folder.file("ENDE" + std::to_string(writeAt) + ".BIN").string();
        EXPECT_EXIT(
            {
                auto file = File::open(Env::standard(), path, File::Mode::CreateNew);
                const std::string start(100, 's');
                bool sound = file && file->writeAt(0, start.data(), start.size()) && file->map(true);
                char past[16];
                auto read = file->readAt(20000, past, sizeof past);
                sound = sound && read && *read == 0;
                sound = sound && file->writeAt(writeAt, "abc", 3);
                char back[3] = {};
                sound = sound && *file->size() == writeAt + 3 && file->readExact(writeAt, back, 3, "bytes") &&
                        std::string(back, 3) == "abc";
                std::_Exit(sound ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}
