// What a dunning run costs: a run over an invoice register whose invoices are spread over the last
// year (about a third of the steps fall due), the read-only text the invoice window asks for each
// invoice it shows, and the working-day shift.
#include "db/base/dbsysdbf.h"
#include "db/documents/dbruriverw.h"
#include "dunning/mahnabfrage.h"
#include "dunning/working_days.h"
#include "tools/console_message_service.h"
#include "tools/telv_install.h"
#include "util/global_store.h"
#include "bench/qt_benchmarks.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

using platform::runtime::Date;

// Fixed rather than read from the clock, so that the ages of the invoices, and with them the steps
// that fall due, are the same on whatever day the benchmark runs.
const Date kToday = Date::fromYmd(2025, 6, 9);

// A fresh data folder with `count` unpaid invoices, one every 365 / count days back from today.
std::string makeFolder(const QTemporaryDir& dir, int count)
{
    // The slash at the end belongs to the value: the same string becomes the global DBF.
    const std::string folder = dir.path().toStdString() + "/pristine/";
    std::ostringstream errors;
    tools::TelvInstall(errors).run({folder});
    // The tables below are opened without a path, so the global must name the folder before the
    // first of them is constructed.
    SETGLOBAL("DBF", platform::runtime::Value::text(folder));
    dbRURIVerw invoices;
    for (int i = 0; i < count; ++i) {
        invoices.append();
        invoices.I_RECHNUM.assign(QStringLiteral("%1").arg(i + 1, 9, 10, QLatin1Char('0')));
        // Integer division spreads the dates: of 3000 invoices the first nine (i = 0 to 8) are
        // dated today, since 8 * 365 / 3000 is 0, and the last lies 364 days back.
        invoices.I_RURI_DAT.assign(kToday.addDays(-(i * 365 / count)));
        invoices.I_KUNNR.assign(QStringLiteral("00001"));
        invoices.I_BRU_RURI.assign(119.0);
        invoices.Commit();
        invoices.UNlock();
    }
    invoices.Close();
    dbSYSdbf settings;
    // The settings are changed in the first record of the table and not appended, hence the
    // explicit lock around the assignments.
    settings.GoTop();
    settings.RLOCK();
    settings.S_L1.assign(true);
    settings.S_L2.assign(true);
    // More than the age of the oldest invoice, which is 363 days at 300 invoices and 364 at 3000.
    settings.S_N10.assign(400);
    settings.Commit();
    settings.UNlock();
    settings.Close();
    return folder;
}

// Gives a run an unused register. The old copy has to go first, because copy without options
// throws on a file that already exists; it takes the files directly in the folder, not those in
// subfolders.
void useCopy(const std::string& pristine, const std::string& work)
{
    std::filesystem::remove_all(work);
    std::filesystem::copy(pristine, work);
    SETGLOBAL("DBF", platform::runtime::Value::text(work));
}

void BM_RunOverTheRegister(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string pristine = makeFolder(dir, int(state.range(0)));
    const std::string work = dir.path().toStdString() + "/work/";
    for (auto _ : state) {
        state.PauseTiming();
        useCopy(pristine, work);
        state.ResumeTiming();
        // The constructor does the work. The object dies at the end of the loop body, before the
        // next pause, so its destructor is timed as well.
        MAHNABFRAGE run({}, {}, kToday);
    }
    // Items are invoices in the register, not dunning steps made.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunOverTheRegister)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_ReadOnlyTextOfOneInvoice(benchmark::State& state)
{
    QTemporaryDir dir;
    makeFolder(dir, 3000);
    int i = 0;
    for (auto _ : state) {
        // Built like the numbers in makeFolder, from 000000001 to 000003000 and then from the
        // start again, so that each lookup meets an existing invoice.
        const QString number = QStringLiteral("%1").arg(i++ % 3000 + 1, 9, 10, QLatin1Char('0'));
        benchmark::DoNotOptimize(MAHNABFRAGE({}, number, kToday).ZAHLUNGSTEXT());
    }
}
BENCHMARK(BM_ReadOnlyTextOfOneInvoice)->Unit(benchmark::kMicrosecond);

void BM_WorkingDayShift(benchmark::State& state)
{
    QTemporaryDir dir;
    // With a count of 0 the invoice loop is never entered, so 365 / count is not evaluated; the
    // folder still gets its tables and settings.
    makeFolder(dir, 0);
    // Constructed once outside the loop: only next() is timed, over start days from today up to
    // 3649 days ahead.
    dunning::WorkingDays days;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(days.next(kToday.addDays(i++ % 3650)));
}
BENCHMARK(BM_WorkingDayShift);

} // namespace

int main(int argc, char** argv)
{
    bench::QtBenchmarks benchmarks(argc, argv);
    std::ostringstream boxes;
    tools::ConsoleMessageService quiet(boxes);
    return benchmarks.run(&quiet);
}
