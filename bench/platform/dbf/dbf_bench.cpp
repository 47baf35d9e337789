// Table driver throughput: appending, sequential and random reads of 200-byte records, next to the
// same file read with plain read()/pread() calls of one record each.
// Usage: platform_dbf_bench [RECORDS] [FOLDER]
#include "platform/dbf/table.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform::dbf;

namespace {

using Clock = std::chrono::steady_clock;

// 1 delete flag + 199 bytes of fields = 200 bytes per record.
const std::vector<FieldDef> kStructure = {{"NAME", 'C', 100, 0}, {"ORT", 'C', 60, 0}, {"BETRAG", 'N', 12, 2},
                                          {"DATUM", 'D', 8, 0},  {"NR", 'N', 10, 0},  {"AKTIV", 'L', 1, 0},
                                          {"KZ", 'C', 8, 0}};

// The rate covers everything between start and this call, so callers take start only after the
// table is open. With 1000000 records in 2 s it prints 500000 records/s.
void report(const char* what, std::uint64_t records, Clock::time_point start)
{
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%-44s %10.0f records/s  (%llu in %.3f s)\n", what, records / seconds,
                static_cast<unsigned long long>(records), seconds);
}

// A failure ends the process with exit code 1, so the code after a check can count on success. The
// clean-up at the end of main is then not reached, and the files stay until the next run on the
// same folder.
void check(const platform::Status& s, const char* what)
{
    if (!s.ok()) {
        std::fprintf(stderr, "%s: %s %s\n", what, s.error().message.c_str(), s.error().context.c_str());
        std::exit(1);
    }
}

// The result is turned into a plain Status so that check() can handle it; value() is reached only
// after a successful open. The caller owns the table.
std::unique_ptr<Table> openTable(const std::string& path, OpenOptions options)
{
    auto t = Table::open(path, options);
    check(t.ok() ? platform::success() : platform::Status(t.error()), "open");
    return std::move(t.value());
}

void append(const std::string& path, std::uint32_t count, bool exclusive)
{
    auto t = openTable(path, OpenOptions{.exclusive = exclusive});
    const auto start = Clock::now();
    // Fields are addressed by their zero-based position in kStructure, so reordering that list
    // means changing these numbers too. The commit is inside the loop, so its cost counts for each
    // record.
    for (std::uint32_t i = 0; i < count; ++i) {
        check(t->append(), "append");
        check(t->putText(0, "Kunde " + std::to_string(i)), "put");
        check(t->putText(1, "Musterstadt"), "put");
        // Quarter steps fit the field's two decimals exactly: i = 3 stores 0.75.
        check(t->putNumber(2, i * 0.25), "put");
        check(t->putDate(3, "20240229"), "put");
        check(t->putNumber(4, i), "put");
        check(t->putLogical(5, i % 2 == 0), "put");
        check(t->commit(), "commit");
    }
    // Unlocking comes before report() so that its time is part of the figure.
    check(t->unlockAll(), "unlock");
    report(exclusive ? "append (exclusive open)" : "append (shared open, header lock each)", count, start);
}

void sequential(const std::string& path, bool exclusive)
{
    auto t = openTable(path, OpenOptions{.exclusive = exclusive});
    const auto start = Clock::now();
    std::uint64_t n = 0, sum = 0;
    // Each pass checks the status of the move that led to the current record, goTop() for the
    // first and skip() for the later ones.
    for (auto s = t->goTop(); !t->eof(); s = t->skip()) {
        check(s, "skip");
        sum += static_cast<unsigned char>(t->record().raw(4).back());
        ++n;
    }
    report(exclusive ? "sequential read, driver (exclusive)" : "sequential read, driver (shared)", n, start);
    // Testing the sum gives the bytes read a visible use, so the compiler cannot drop the reads as
    // dead code.
    if (sum == 42)
        std::puts("");
}

// Record numbers run from 1 to count, so count must be at least 1. Picks may repeat: reads equal
// to count does not mean that each record is visited once.
void random(const std::string& path, std::uint32_t count, std::uint32_t reads)
{
    auto t = openTable(path, OpenOptions{});
    // The same fixed seed as in plain() makes both visit the same records in the same order.
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::uint32_t> pick(1, count);
    const auto start = Clock::now();
    std::uint64_t sum = 0;
    for (std::uint32_t i = 0; i < reads; ++i) {
        check(t->goTo(pick(rng)), "goto");
        sum += static_cast<unsigned char>(t->record().raw(4).back());
    }
    report("random read, driver (shared)", reads, start);
    if (sum == 42)
        std::puts("");
}

void plain(const std::string& path, std::uint32_t count, std::uint32_t reads)
{
    // The driver is used only to learn the two lengths from the header; the table is released
    // before the file is opened again with plain calls.
    auto t = openTable(path, OpenOptions{.readOnly = true});
    const std::uint64_t headerLength = t->header().length();
    const std::size_t recordLength = t->header().recordLength();
    t.reset();
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<char> buf(recordLength);
    std::uint64_t sum = 0;
    auto start = Clock::now();
    ::lseek(fd, static_cast<off_t>(headerLength), SEEK_SET);
    std::uint64_t n = 0;
    // The loop ends at count or at the first short read, so bytes behind the last record are not
    // counted.
    while (n < count && ::read(fd, buf.data(), recordLength) == static_cast<ssize_t>(recordLength)) {
        // Delete flag, NAME, ORT, BETRAG and DATUM take 1 + 100 + 60 + 12 + 8 = 181 bytes, so
        // index 180 is the last byte of DATUM.
        sum += static_cast<unsigned char>(buf[180]);
        ++n;
    }
    report("sequential read, plain read() per record", n, start);

    std::mt19937 rng(7);
    std::uniform_int_distribution<std::uint32_t> pick(1, count);
    start = Clock::now();
    for (std::uint32_t i = 0; i < reads; ++i) {
        // Records are numbered from 1: with 200 bytes each, record 3 starts 400 bytes behind the
        // header. The 64-bit product keeps offsets right in files above 4 GB.
        const off_t offset = static_cast<off_t>(headerLength + std::uint64_t(pick(rng) - 1) * recordLength);
        if (::pread(fd, buf.data(), recordLength, offset) == static_cast<ssize_t>(recordLength))
            sum += static_cast<unsigned char>(buf[180]);
    }
    report("random read, plain pread() per record", reads, start);
    ::close(fd);
    if (sum == 42)
        std::puts("");
}

} // namespace

int main(int argc, char** argv)
{
    const std::uint32_t count = argc > 1 ? static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1000000;
    const std::filesystem::path folder =
        argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path() / "telv-dbf-bench";
    // A folder named on the command line is emptied here and deleted at the end, so it must hold
    // nothing worth keeping.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "BENCH.DBF").string();
    check(Table::create(path, kStructure), "create");
    // The temporary table lives only until the end of this statement, so it is closed before
    // append() opens the file exclusively.
    std::printf("%u records of %zu bytes\n", count, std::size_t(openTable(path, {})->header().recordLength()));

    append(path, count, true);
    const std::string shared = (folder / "SHARED.DBF").string();
    check(Table::create(shared, kStructure), "create");
    // The shared run gets a tenth of the records, 100000 for the default count; the rates remain
    // comparable because they are per second.
    append(shared, count / 10, false);

    sequential(path, false);
    sequential(path, true);
    plain(path, count, count);
    random(path, count, count);
    std::filesystem::remove_all(folder);
    return 0;
}
