// The dunning run and the turnover overview on invoice registers of medium and large size, made
// through the table classes: customers with the salutations the folder ships, invoices dated over
// the two years up to today (half of them unpaid, a tenth partly paid), automatic dunning over the
// whole two years. The run is measured on a fresh copy of the folder each time, once with its due
// steps (entries/s) and once again right after (nothing left due: invoices looked at per second).
// Sizes: 50 000 invoices, and with TELV_BENCH_LARGE=1 also 500 000.
#include "db/base/dbsysdbf.h"
#include "db/documents/dbruriverw.h"
#include "db/master/dbanrede.h"
#include "db/master/dbkunden.h"
#include "db/settings/dbmahnung.h"
#include "dunning/mahnabfrage.h"
#include "invoices/turnover_statistics.h"
#include "tools/console_message_service.h"
#include "tools/telv_install.h"
#include "util/global_store.h"
#include "bench/qt_benchmarks.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

namespace {

using platform::runtime::Date;

// A fixed day keeps the spread of dates and the number of due steps equal from one run to the
// next.
const Date kToday = Date::fromYmd(2025, 6, 9);
// Used twice: as the span of the invoice dates and as the value of S_N10. Changing it moves both
// together.
constexpr int kDays = 730;

// Pads with zeros up to the width, 42 at width 5 giving 00042, but does not shorten a longer
// number. The callers keep their values within the width.
QString digits(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Numbers the customers from 00001 to count without gaps; fillInvoices relies on that when it
// picks a customer by remainder.
void fillCustomers(int count)
{
    QStringList salutations;
    {
        // The salutations are read into memory and their table is closed before the first customer
        // is written.
        dbAnrede shipped;
        for (shipped.GoTop(); !shipped.EoF(); shipped.Skip(1))
            salutations << shipped.A_ANREDE.value().toText().trimmed();
        shipped.Close();
    }
    dbkunden customers;
    customers.SuspendNotification();
    for (int i = 1; i <= count; ++i) {
        customers.append();
        customers.K_NUMMER.assign(digits(i, 5));
        // The check for an empty list also keeps the remainder from dividing by zero. With three
        // salutations customer 1 gets the second, customer 3 the first.
        customers.K_ANREDE.assign(salutations.isEmpty() ? QString() : salutations[i % salutations.size()]);
        customers.K_NACHNAME.assign(QStringLiteral("Kunde %1").arg(i));
        customers.Commit();
        customers.UNlock();
    }
    customers.Close();
}

// Of every ten invoices in a row four are paid in full, one is paid in part and five stay open.
// The number of customers must be at least 1, as it is the divisor that assigns them.
void fillInvoices(int count, int customers)
{
    dbRURIVerw invoices;
    invoices.SuspendNotification();
    for (int i = 0; i < count; ++i) {
        // Newest first: invoice 0 is dated today, and of 50 000 the last lies 49 999 * 730 / 50
        // 000 = 729 days back. The product is formed in 64 bits, so larger counts cannot overflow
        // it.
        const Date dated = kToday.addDays(-(static_cast<long long>(i) * kDays / count));
        // Whole amounts from 100 to 999, starting over after 900 invoices.
        const double gross = 100.0 + i % 900;
        invoices.append();
        invoices.I_RECHNUM.assign(digits(i + 1, 9));
        invoices.I_RURI_DAT.assign(dated);
        invoices.I_KUNNR.assign(digits(i % customers + 1, 5));
        invoices.I_KUNNAME.assign(QStringLiteral("Kunde %1").arg(i % customers + 1));
        invoices.I_BRU_RURI.assign(gross);
        if (i % 10 < 4) {  // paid
            invoices.I_R_BUCH.assign(dated.addDays(14));
            invoices.I_ZAHLT.assign(gross);
        } else if (i % 10 == 4) {  // partly paid
            invoices.I_R_BUCH.assign(dated.addDays(14));
            invoices.I_ZAHLT.assign(50.0);
            // Always positive: the smallest gross amount in this branch is 104 (i = 4), which
            // leaves 54 open.
            invoices.I_DIFF.assign(gross - 50.0);
        }
        invoices.Commit();
        invoices.UNlock();
    }
    invoices.Close();
}

std::string makeFolder(const std::string& folder, int invoices)
{
    std::ostringstream errors;
    tools::TelvInstall(errors).run({folder});
    SETGLOBAL("DBF", platform::runtime::Value::text(folder));
    // Two customers for five invoices: 50 000 invoices give 20 000 customers. 500 000 would give
    // 200 000, so the cap at 99 999 holds the number to its five digits.
    const int customers = std::min(99999, invoices * 2 / 5);
    fillCustomers(customers);
    fillInvoices(invoices, customers);
    dbSYSdbf settings;
    settings.GoTop();
    settings.RLOCK();
    settings.S_L1.assign(true);
    settings.S_L2.assign(true);
    // One day more than the age of the oldest invoice at the sizes used here, so the whole
    // register lies within it.
    settings.S_N10.assign(kDays);
    settings.Commit();
    settings.UNlock();
    settings.Close();
    return folder;
}

// One pristine folder per size for the whole run of the benchmark.
const std::string& pristine(int invoices)
{
    // Static, so the directory lives until the program ends and is removed then.
    static QTemporaryDir dir;
    static std::map<int, std::string> made;
    auto it = made.find(invoices);
    if (it == made.end())
        it = made.emplace(invoices, makeFolder(dir.path().toStdString() + "/r" + std::to_string(invoices) + "/", invoices))
                 .first;
    // The reference stays valid when further sizes are added, since a std::map does not move its
    // elements.
    return it->second;
}

std::string useCopy(int invoices)
{
    // The first parent_path takes off only the closing slash, the second the folder's name:
    // /tmp/x/r50000/ becomes /tmp/x, and the copy is /tmp/x/work/. All sizes share this one work
    // folder, each call replacing what was there.
    const std::string work = std::filesystem::path(pristine(invoices)).parent_path().parent_path().string() + "/work/";
    std::filesystem::remove_all(work);
    std::filesystem::copy(pristine(invoices), work);
    SETGLOBAL("DBF", platform::runtime::Value::text(work));
    return work;
}

// Counts in the folder the global DBF names at that moment, so it must be called after useCopy and
// before the next copy is made.
std::uint32_t entryCount()
{
    dbMahnung entries;
    const std::uint32_t count = entries.RECCOUNT();
    entries.Close();
    return count;
}

// Copying and counting happen while the timer is paused. The run object is still alive during the
// count, and its destruction falls into the time measured after the resume.
void BM_DunningRun(benchmark::State& state)
{
    const int invoices = int(state.range(0));
    std::uint32_t entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        useCopy(invoices);
        state.ResumeTiming();
        MAHNABFRAGE run({}, {}, kToday);
        state.PauseTiming();
        entries += entryCount();
        state.ResumeTiming();
    }
    // The first counter is the mean number of entries per run, the second divides the sum of all
    // runs by the measured time. Two runs of 40 000 entries in 4 s together show 40 000 and 20
    // 000/s.
    state.counters["entries"] = benchmark::Counter(double(entries) / double(state.iterations()));
    state.counters["entries/s"] = benchmark::Counter(double(entries), benchmark::Counter::kIsRate);
}

void BM_DunningRunNothingDue(benchmark::State& state)
{
    const int invoices = int(state.range(0));
    // The copy and the first run lie before the loop and are not timed. The braces end the first
    // run before the measured ones start on the same folder.
    useCopy(invoices);
    { MAHNABFRAGE first({}, {}, kToday); }
    for (auto _ : state)
        MAHNABFRAGE run({}, {}, kToday);
    // The library multiplies this counter by the iterations before dividing by the time, so the
    // register's size is given once and not added up.
    state.counters["invoices/s"] = benchmark::Counter(double(invoices), benchmark::Counter::kIsIterationInvariantRate);
}

// The overview as it opens (the current year) and for one month.
void BM_Overview(benchmark::State& state)
{
    useCopy(int(state.range(0)));
    // The second argument picks the period: 1 is the year 2025 up to 31 December, past today's
    // date, and 0 is March 2025.
    const bool year = state.range(1) != 0;
    const Date von = year ? Date::fromYmd(kToday.year(), 1, 1) : Date::fromYmd(kToday.year(), 3, 1);
    const Date bis = year ? Date::fromYmd(kToday.year(), 12, 31) : Date::fromYmd(kToday.year(), 3, 31);
    for (auto _ : state)
        benchmark::DoNotOptimize(TurnoverStatistics(von, bis).offen());
}

// Tests only whether the variable exists; any value, even 0, turns the large size on.
void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(50000);
    if (std::getenv("TELV_BENCH_LARGE"))
        b->Arg(500000);
}

void overviewSizes(benchmark::internal::Benchmark* b)
{
    b->Args({50000, 1})->Args({50000, 0});
    if (std::getenv("TELV_BENCH_LARGE"))
        b->Args({500000, 1})->Args({500000, 0});
}

// Fixed iterations, since the library would otherwise repeat until enough time is measured, and
// each repetition here also costs an untimed copy of the folder.
BENCHMARK(BM_DunningRun)->Apply(sizes)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DunningRunNothingDue)->Apply(sizes)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Overview)->Apply(overviewSizes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::QtBenchmarks benchmarks(argc, argv);
    // Declared before the service that writes into it, and so destroyed after it.
    std::ostringstream boxes;
    tools::ConsoleMessageService quiet(boxes);
    return benchmarks.run(&quiet);
}
