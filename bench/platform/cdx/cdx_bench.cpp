// Compound index benchmark on a customer-shaped table: build three tags by sorting, append with
// tag maintenance, random exact seeks, a full skip through one tag. Prints each figure, the build's
// peak memory, and the build against reading the same keys and sorting them with std::sort.
//   platform_cdx_bench [RECORDS] [FOLDER]     (default 1000000 records in a temporary folder)
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/key_compiler.h"
#include "platform/dbf/lock_scheme.h"
#include "platform/dbf/table.h"
#include "platform/runtime/codepage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;
using namespace platform::dbf;

namespace {

using Clock = std::chrono::steady_clock;

// Based on the steady clock, so a change of the system time during a run does not disturb a
// figure.
double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Processor time of the process (all threads, user and system): on a busy machine the wall time
// also holds the waits for a free core.
double cpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Marked noreturn, so the callers need no branch after it: past the check in must() the value is
// known to be there.
[[noreturn]] void die(const std::string& what, const Error& e)
{
    std::fprintf(stderr, "%s: %s (%s)\n", what.c_str(), e.message.c_str(), e.context.c_str());
    std::exit(1);
}

// Unwraps a result or ends the program. The benchmark has no use for a partial run, and figures
// taken after a failed step would mean nothing. The result is taken by value, so its content can
// be moved out, as is needed for the table and index pointers.
template <typename T>
T must(Result<T> r, const char* what)
{
    if (!r)
        die(what, r.error());
    return std::move(r.value());
}

// The same for calls that return only a status.
void must(Status s, const char* what)
{
    if (!s)
        die(what, s.error());
}

// Peak resident memory of the process in bytes; resettable through clear_refs.
std::size_t peakRss()
{
    std::ifstream status("/proc/self/status");
    // The line gives the value in kB. substr(6) cuts off the label, stoull skips the blanks and
    // stops at the unit: "VmHWM:  2048 kB" gives 2 097 152 bytes.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoull(line.substr(6)) * 1024;
    return 0;
}
// The resident memory now, read before a step so that its peak can be given as growth over this
// value. 0 when the line is missing.
std::size_t currentRss()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoull(line.substr(6)) * 1024;
    return 0;
}
// Writing 5 makes the kernel set the high-water mark back to the present resident size. The
// temporary stream is closed at the end of the statement, so the reset has happened when the
// function returns.
void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The order of the fields is relied on: writeTable fills them by position, and the seek keys are
// read from position 2, K_NACHNAME. Position 7, K_TELEFON, stays blank.
const std::vector<FieldDef> kCustomer = {
    {"K_NUMMER", 'C', 6, 0},    {"K_ANREDE", 'C', 10, 0}, {"K_NACHNAME", 'C', 40, 0}, {"K_VORNAME", 'C', 30, 0},
    {"K_STRASSE", 'C', 40, 0},  {"K_PLZ", 'C', 5, 0},     {"K_ORT", 'C', 30, 0},      {"K_TELEFON", 'C', 20, 0},
    {"K_DATUM", 'D', 8, 0},     {"K_UMSATZ", 'N', 12, 2}, {"K_AKTIV", 'L', 1, 0},
};

// Twenty entries, the number randomName draws from. All begin with an ASCII letter, which the
// capitalisation there needs.
const char* kSyllables[] = {"mei", "mül", "sch", "ber", "wag", "ner", "bau", "er", "hof", "kle",
                            "in",  "fis", "cher", "zim", "mer", "kö", "nig", "lan", "ge", "wolf"};

std::string randomName(std::mt19937& random)
{
    std::string name;
    // Two to four syllables of at most four characters, so a name has 16 at most and fits each
    // field it is put into, even with the street's ending and number.
    const int parts = 2 + int(random() % 3);
    for (int i = 0; i < parts; ++i)
        name += kSyllables[random() % 20];
    // Done on the UTF-8 text before the conversion; the first byte is a whole character, as no
    // syllable starts with an umlaut.
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return *runtime::fromUtf8(name, runtime::CodePage::Cp850);
}

// Writes the table file directly: header, then the records in large blocks.
void writeTable(const std::string& path, std::uint32_t count, std::mt19937& random)
{
    CreateOptions options;
    options.structuralIndex = true;
    must(Table::create(path, kCustomer, options), "create");
    DbfHeader header = must(DbfHeader::forStructure(kCustomer, DbfHeader::kCodePage850), "header");
    // The flag marks the table as having a structural index. The later opens take the index from
    // the table itself and never name the CDX file.
    header.setFlags(header.flags() | DbfHeader::kFlagStructuralIndex);
    // The records are written past the table class, so nothing else counts them: the number here
    // must match the loop below.
    header.setRecordCount(count);
    // Truncates the file Table::create made and writes it anew from the first byte, header
    // included.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << header.serialize();
    RecordBuffer record(header);
    std::string block;
    for (std::uint32_t i = 1; i <= count; ++i) {
        // One buffer serves all records. Blanking it first keeps values of the previous record out
        // of fields that are not set.
        record.blank();
        char number[8];
        // Six digits are the width of K_NUMMER; record 1 000 000 gets 000000. No tag uses the
        // number, so repeats do not matter.
        std::snprintf(number, sizeof number, "%06u", i % 1000000);
        must(record.setText(0, number), "put");
        must(record.setText(1, i % 2 ? "Herr" : "Frau"), "put");
        must(record.setText(2, randomName(random)), "put");
        must(record.setText(3, randomName(random)), "put");
        must(record.setText(4, randomName(random) + "str. " + std::to_string(random() % 200)), "put");
        must(record.setText(5, std::to_string(10000 + random() % 89999)), "put");
        must(record.setText(6, randomName(random)), "put");
        char date[9];
        // Years 1990 to 2024. Days end at 28, so each combination is a real date in any month.
        std::snprintf(date, sizeof date, "%04u%02u%02u", 1990 + unsigned(random() % 35), 1 + unsigned(random() % 12),
                      1 + unsigned(random() % 28));
        // Each fiftieth record has no date, which puts a group of equal blank keys into the DATUM
        // tag.
        must(record.setDate(8, i % 50 == 0 ? "" : date), "put");
        // From -10000.00 to 189999.99. The signed type is needed before the subtraction, as the
        // generator's numbers are unsigned; the negative values make the tag's number keys cover
        // both signs.
        must(record.setNumber(9, double(std::int64_t(random() % 20000000) - 1000000) / 100.0), "put");
        must(record.setLogical(10, i % 3 != 0), "put");
        block += record.bytes();
        // Written out in pieces of a little over 4 MiB, which keeps the stream calls few and the
        // memory bounded.
        if (block.size() > (1 << 22)) {
            out << block;
            block.clear();
        }
    }
    // The rest of the last block, then the end-of-file mark 1A that closes a dBASE table.
    out << block << '\x1A';
}

// What the multi-station rules cost with bare system calls, as a station that maps no file pays
// them: per step the index lock, the read of the change counter, the unlock (unless `lockIndex` is
// false), and (for a skip) the read of the record.
double lockFloorMicros(const std::string& cdx, const std::string& dbf, std::size_t recordLength, bool readRecord,
                       bool lockIndex = true)
{
    const int index = ::open(cdx.c_str(), O_RDWR);
    const int table = ::open(dbf.c_str(), O_RDONLY);
    const LockRange range = LockScheme::index();
    // Zeroed as a whole: the open-file-description locks used below require l_pid to be 0.
    struct flock lock {};
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(range.start);
    lock.l_len = off_t(range.length);
    // At least 32 bytes, so that the 28 bytes read from the index fit even for a very short
    // record.
    std::vector<char> buffer(std::max<std::size_t>(recordLength, 32));
    const int rounds = 200000;
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        if (lockIndex) {
            lock.l_type = F_WRLCK;
            ::fcntl(index, F_OFD_SETLK, &lock);
            // Reads the first 28 bytes of the index from the file each time, between lock and
            // unlock.
            if (::pread(index, buffer.data(), 28, 0) != 28)
                std::exit(1);
            lock.l_type = F_UNLCK;
            ::fcntl(index, F_OFD_SETLK, &lock);
        }
        // Goes round 1000 neighbouring places, so after the first round the reads are served from
        // the page cache and the cost is that of the call. Only an error ends the program; a short
        // read at the end of a small table is accepted.
        if (readRecord && ::pread(table, buffer.data(), recordLength, off_t(4096 + (i % 1000) * recordLength)) < 0)
            std::exit(1);
    }
    const double took = seconds(start);
    ::close(index);
    ::close(table);
    // Microseconds per round: 0.5 s for the 200 000 rounds would be 2.5.
    return took * 1e6 / rounds;
}

// The system calls one shared append with its commit cannot do without, made bare on a scratch
// file: header lock, new record's lock, blank record, count, header unlock, the record's values,
// index lock and unlock, record unlock.
double appendFloorMicros(const std::string& path, std::size_t recordLength, std::uint32_t rounds)
{
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    struct flock lock {};
    lock.l_whence = SEEK_SET;
    lock.l_len = 1;
    // Each lock covers a single byte; callers give only the place and the type. Locks taken
    // through the same open file never conflict with each other, so no call has to wait.
    const auto setLock = [&](off_t at, short type) {
        lock.l_start = at;
        lock.l_type = type;
        ::fcntl(file, F_OFD_SETLK, &lock);
    };
    // One byte longer than a record, so the blank write also covers the byte after it, as the end
    // mark of a table would need; the write of the values leaves that byte out.
    const std::vector<char> record(recordLength + 1, ' ');
    const auto start = Clock::now();
    for (std::uint32_t i = 0; i < rounds; ++i) {
        const off_t at = off_t(4096 + std::uint64_t(i) * recordLength);
        setLock(0x7FFFFFFE, F_WRLCK);
        // The byte for a record's lock moves down with its number: round 0 locks 7FFFFFFD, round 1
        // the byte below.
        setLock(0x7FFFFFFE - 1 - off_t(i), F_WRLCK);
        bool written = ::pwrite(file, record.data(), record.size(), at) == ssize_t(record.size());
        // Offset 4 is where a DBF header keeps its record count.
        written = written && ::pwrite(file, &i, 4, 4) == 4;
        setLock(0x7FFFFFFE, F_UNLCK);
        written = written && ::pwrite(file, record.data(), recordLength, at) == ssize_t(recordLength);
        setLock(0x7FFFFFF0, F_WRLCK);
        setLock(0x7FFFFFF0, F_UNLCK);
        setLock(0x7FFFFFFE - 1 - off_t(i), F_UNLCK);
        // Checked once per round after all three writes, so the test does not come between the
        // calls being measured.
        if (!written)
            std::exit(1);
    }
    // Taken before the file is closed and removed, so that neither counts.
    const double took = seconds(start);
    ::close(file);
    std::filesystem::remove(path);
    return took * 1e6 / rounds;
}

struct TagSpec {
    const char* name;
    const char* key;
};
// A long text key, a short one and a number. The baseline in main needs both of its branches for
// them.
const TagSpec kTags[] = {{"NAME", "Upper(K_NACHNAME)"}, {"DATUM", "DToS(K_DATUM)"}, {"UMSATZ", "K_UMSATZ"}};

} // namespace

int main(int argc, char** argv)
{
    const std::uint32_t count = argc > 1 ? std::uint32_t(std::stoul(argv[1])) : 1000000u;
    // The process number in the name keeps two runs at the same time out of each other's files.
    const std::filesystem::path folder =
        argc > 2 ? std::filesystem::path(argv[2])
                 : std::filesystem::temp_directory_path() / ("cdx_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string dbf = (folder / "KUNDEN.dbf").string();
    const std::string cdx = (folder / "KUNDEN.cdx").string();
    std::filesystem::remove(dbf);
    // A fixed seed gives the same table in each run. The same generator also feeds the appended
    // records and the choice of seeks, so one draw more or less anywhere changes everything after
    // it.
    std::mt19937 random(20240229);

    auto t0 = Clock::now();
    writeTable(dbf, count, random);
    std::printf("table: %u records of %zu bytes written in %.2f s\n", count,
                std::size_t(DbfHeader::forStructure(kCustomer, 2)->recordLength()), seconds(t0));

    // Exclusive for the build phase; the shared opening comes later with its own figures.
    auto table = must(Table::open(dbf, OpenOptions{.exclusive = true}), "open");
    // Belongs to the table, so both index builds must be finished before table is reset.
    TableRecords& records = table->records();

    // Build every tag by sorting (first, while the process is small, so that its peak shows).
    auto index = must(CdxIndex::create(table->env(), cdx, records, CdxFileOptions{false, false}), "create index");
    double buildTotal = 0;
    std::size_t peakTotal = 0;
    for (const TagSpec& tag : kTags) {
        ::malloc_trim(0);  // freed memory of earlier steps leaves the process, so the peak shows
        // The order counts: give freed memory back, note the present size, reset the mark, then
        // start the clock. Otherwise the peak of an earlier step could show up in this one.
        const std::size_t before = currentRss();
        resetPeakRss();
        t0 = Clock::now();
        must(index->createTag({tag.name, tag.key, "", false, false}), "create tag");
        const double took = seconds(t0);
        // Growth over the size before the step: 30 MB before and a peak of 80 MB give 50 MB. The
        // comparison guards the unsigned subtraction, which would wrap if the mark were lower.
        const std::size_t peak = peakRss() > before ? peakRss() - before : 0;
        // The bare keys as a yardstick for the memory: 40 bytes for each of 1 000 000 records are
        // 40.0 MB.
        const std::size_t keyBytes = std::size_t(count) * index->findTag(tag.name)->keyLength();
        buildTotal += took;
        // The largest of the three, not their sum, since the builds run one after the other.
        peakTotal = std::max(peakTotal, peak);
        std::printf("build    %-6s %.2f s, key length %u, keys %.1f MB, peak memory of the build %.1f MB (%.2fx keys)\n",
                    tag.name, took, unsigned(index->findTag(tag.name)->keyLength()), keyBytes / 1e6, peak / 1e6,
                    double(peak) / double(keyBytes));
    }
    // Closes the index, because the re-index below replaces the same file.
    index.reset();

    // The re-index: every tag of the file built anew in one pass, as the table check and a pack do it.
    std::vector<TagDefinition> definitions;
    for (const TagSpec& tag : kTags)
        definitions.push_back({tag.name, tag.key, "", false, false});
    ::malloc_trim(0);
    const std::size_t beforeReindex = currentRss();
    resetPeakRss();
    t0 = Clock::now();
    double cpu0 = cpuSeconds();
    must(CdxIndex::replace(table->env(), cdx, records, definitions), "re-index");
    // Wall time and processor time are both kept: with several threads at work the second can
    // exceed the first.
    const double reindexTook = seconds(t0);
    const double reindexCpu = cpuSeconds() - cpu0;
    const std::size_t reindexPeak = peakRss() > beforeReindex ? peakRss() - beforeReindex : 0;

    // Baseline: the file read sequentially in large blocks, the same keys from the same compiled
    // expressions, and each tag's keys sorted with std::sort on an 8-byte prefix, ties by memcmp.
    t0 = Clock::now();
    cpu0 = cpuSeconds();
    // Compiling the expressions lies inside the timed part, as the re-index starts from expression
    // texts too.
    std::vector<CompiledKey> keyPrograms;
    for (const TagSpec& tag : kTags)
        keyPrograms.push_back(must(KeyCompiler::compile(tag.key, table->header()), "compile"));
    // One list of keys per tag, in record order. The position in the list therefore stands for the
    // record number and can settle ties.
    std::vector<std::vector<std::string>> keys(std::size(kTags));
    for (auto& k : keys)
        k.reserve(count);
    {
        const std::size_t length = table->header().recordLength();
        std::ifstream in(dbf, std::ios::binary);
        in.seekg(std::streamoff(table->header().length()));
        std::string block(length * 16384, '\0');
        std::string text;
        for (std::uint32_t done = 0; done < count;) {
            // The last block is smaller: 1 000 000 records are 61 blocks of 16 384 and one of 576.
            const std::uint32_t n = std::min<std::uint32_t>(16384, count - done);
            in.read(block.data(), std::streamsize(n * length));
            for (std::uint32_t i = 0; i < n; ++i)
                for (std::size_t t = 0; t < keyPrograms.size(); ++t) {
                    const char* bytes = block.data() + i * length;
                    // Text keys come out as bytes ready to compare. Numbers go through the encoder
                    // first, so that the sort below can treat all keys as byte strings.
                    if (keyPrograms[t].givesText()) {
                        must(keyPrograms[t].evaluateText(bytes, text), "evaluate");
                        keys[t].push_back(text);
                    } else {
                        keys[t].push_back(KeyEncoder::numberKey(must(keyPrograms[t].evaluate(bytes), "evaluate").asNumber()));
                    }
                }
            done += n;
        }
    }
    for (auto& k : keys) {
        // Sorting these small items moves 16 bytes at a time and mostly compares integers; the key
        // strings stay where they are.
        struct Item {
            std::uint64_t prefix;
            std::uint32_t slot;
        };
        std::vector<Item> items(k.size());
        for (std::size_t i = 0; i < k.size(); ++i) {
            // The first key byte becomes the highest, so comparing the integers gives the same
            // order as comparing the bytes. Short keys are filled with zeros: "AB" becomes
            // 4142000000000000 in hex.
            std::uint64_t p = 0;
            for (std::size_t b = 0; b < 8; ++b)
                p = (p << 8) | (b < k[i].size() ? static_cast<unsigned char>(k[i][b]) : 0u);
            items[i] = {p, std::uint32_t(i)};
        }
        std::sort(items.begin(), items.end(), [&k](const Item& a, const Item& b) {
            if (a.prefix != b.prefix)
                return a.prefix < b.prefix;
            // Reached only when the first eight bytes agree. Equal keys then keep the order of
            // their records, which makes the result unique although std::sort is not stable.
            const int c = k[a.slot].compare(k[b.slot]);
            return c < 0 || (c == 0 && a.slot < b.slot);
        });
        // Uses the sorted result so that the compiler cannot drop the sort; the slot is an index
        // into the list, so the branch is not taken at the sizes used here. front() needs at least
        // one record.
        if (items.front().slot == 0xFFFFFFFF)
            std::puts("");
    }
    const double baselineTook = seconds(t0);
    const double baselineCpu = cpuSeconds() - cpu0;
    std::printf("build tags one by one: %.2f s (peak memory %.1f MB)\n", buildTotal, peakTotal / 1e6);
    std::printf("re-index all 3 tags: %.2f s (cpu %.2f s), peak memory %.1f MB; baseline (sequential read, keys, "
                "std::sort per tag, one thread) %.2f s (cpu %.2f s); ratio re-index/baseline %.2f\n",
                reindexTook, reindexCpu, reindexPeak / 1e6, baselineTook, baselineCpu, reindexTook / baselineTook);
    std::printf("index file: %.1f MB\n", std::filesystem::file_size(cdx) / 1e6);
    // The exclusive handle must be gone before the table can be opened shared.
    table.reset();

    // Shared open as the program has it: every walk and change under the index lock.
    table = must(Table::open(dbf), "open shared");
    // An index that cannot be opened is reported here and not by the open itself, so it needs a
    // check of its own before index() is used.
    if (table->indexError())
        die("index", *table->indexError());
    // The index belongs to the table; the pointer is good only until table is reset.
    auto* shared = static_cast<CdxIndex*>(table->index());

    // A tenth of the table, but at least one, so that the rates printed below do not divide by
    // zero.
    const std::uint32_t appends = std::max(1u, count / 10);
    t0 = Clock::now();
    // Each record is committed and unlocked singly, as separate entries by a user would be.
    // Grouping them would hide the cost per record.
    for (std::uint32_t i = 0; i < appends; ++i) {
        must(table->append(), "append");
        must(table->putText("K_NACHNAME", randomName(random)), "put");
        must(table->putDate("K_DATUM", "20240229"), "put");
        must(table->putNumber("K_UMSATZ", double(random() % 100000) / 100.0), "put");
        must(table->commit(), "commit");
        must(table->unlockAll(), "unlock");
    }
    const double appendTook = seconds(t0);
    // Baseline: the same appends in shared mode to a table without index.
    const std::string plain = (folder / "OHNE.dbf").string();
    std::filesystem::remove(plain);
    must(Table::create(plain, kCustomer), "create");
    double plainTook = 0;
    {
        // The same calls with the same kinds of values, so the difference to the figure above is
        // the upkeep of the three tags.
        auto alone = must(Table::open(plain), "open");
        t0 = Clock::now();
        for (std::uint32_t i = 0; i < appends; ++i) {
            must(alone->append(), "append");
            must(alone->putText("K_NACHNAME", randomName(random)), "put");
            must(alone->putDate("K_DATUM", "20240229"), "put");
            must(alone->putNumber("K_UMSATZ", double(random() % 100000) / 100.0), "put");
            must(alone->commit(), "commit");
            must(alone->unlockAll(), "unlock");
        }
        plainTook = seconds(t0);
    }
    std::printf("append %u records with 3 tags maintained (shared): %.2f s (%.0f records/s); baseline without "
                "index: %.0f records/s\n",
                appends, appendTook, appends / appendTook, appends / plainTook);
    // Same record length and number of rounds as the appends above, so the two figures can be set
    // side by side.
    const double floor = appendFloorMicros((folder / "FLOOR.BIN").string(), table->header().recordLength(), appends);
    std::printf("  floor of a shared append with its commit, bare system calls (6 locks and unlocks, 3 writes): "
                "%.2f us (%.0f records/s)\n",
                floor, 1e6 / floor);

    // Exact seeks of names that exist (upper-cased as the key is).
    const std::uint32_t total = must(table->recordCount(), "count");
    std::vector<std::string> seekKeys;
    for (int i = 0; i < 1000; ++i) {
        // Record numbers start at 1, hence the shift of the remainder.
        RecordBuffer record = must(table->readRecord(1 + random() % total), "read");
        // The raw field with its trailing blanks, as the key covers the whole width. Upper-casing
        // needs the table's code page, or names with umlauts would miss their keys.
        seekKeys.push_back(runtime::upper(record.raw(2), runtime::CodePage::Cp850));
    }
    CdxOrder& byName = *shared->orderOf(*shared->findTag("NAME"));
    const std::uint32_t seeks = 1000000;
    const auto seekRun = [&](CdxOrder& order, const char* how) {
        // Counts the successful seeks. All names come from the table, so the printed number should
        // equal the number of seeks; a smaller one points to a broken index or key.
        std::uint32_t hits = 0;
        const auto start = Clock::now();
        // Only 1000 different keys are used, so the pages they need are soon in the cache. The
        // random choice itself is part of the time.
        for (std::uint32_t i = 0; i < seeks; ++i)
            hits += must(order.seek(seekKeys[random() % seekKeys.size()], false, false), "seek").found;
        const double took = seconds(start);
        std::printf("%u random exact seeks (%s): %.2f s, %.2f us per seek (%u found)\n", seeks, how, took,
                    took * 1e6 / seeks, hits);
    };
    seekRun(byName, "shared open: change counter per seek, the index lock for pages not cached");
    const std::size_t recordLength = table->header().recordLength();
    std::printf("  floor of a shared seek, bare system calls (index lock, counter read, unlock): %.2f us\n",
                lockFloorMicros(cdx, dbf, recordLength, false));
    // From here on goTop and skip follow the NAME tag instead of the record numbers.
    table->setOrder(&byName);
    std::uint64_t visited = 0;
    t0 = Clock::now();
    Status moved = table->goTop();
    // The status is declared outside the loop because the loop ends both at the end of the table
    // and on an error; the check after it tells the two apart.
    for (; moved.ok() && !table->eof(); moved = table->skip())
        ++visited;
    must(moved, "skip");
    const double skipTook = seconds(t0);
    std::printf("full skip through tag NAME (shared): %llu records in %.2f s (%.2f us per record)\n",
                static_cast<unsigned long long>(visited), skipTook, skipTook * 1e6 / double(visited));
    std::printf("  floor of a shared skip, bare system calls (index lock, counter read, unlock, record read): "
                "%.2f us\n",
                lockFloorMicros(cdx, dbf, recordLength, true));
    std::printf("  one pread() of the record alone (the driver reads it through the table's mapping): %.2f us\n",
                lockFloorMicros(cdx, dbf, recordLength, true, false));

    // Ends the shared opening, and with it the life of shared and byName, so the exclusive open
    // can succeed and must fetch its index afresh.
    table.reset();
    {
        auto alone = must(Table::open(dbf, OpenOptions{.exclusive = true}), "open exclusive");
        auto* index = static_cast<CdxIndex*>(alone->index());
        // The same keys again, so the difference to the shared figure is the cost of sharing.
        seekRun(*index->orderOf(*index->findTag("NAME")), "exclusive open, no locks");
    }
    // Only the temporary folder made here is removed; a folder given by the caller stays with its
    // files.
    if (argc <= 2)
        std::filesystem::remove_all(folder);
    return 0;
}
