// What the calculation costs on a data folder of its own: the totals of an order with 1 000
// positions (recomputed unchanged, with one position changed, and with every line changed), and
// invoices made per second from orders of 100 positions.
#include "db/base/checkregistry.h"
#include "db/base/dbfpruef.h"
#include "db/base/dbsysdbf.h"
#include "db/base/dbtelv_datenbanken.h"
#include "db/base/retrypause.h"
#include "db/base/table_file.h"
#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbrech_art_vo.h"
#include "db/documents/dbruriverw_vo.h"
#include "orders/auf_ruri.h"
#include "platform/gui/message_service.h"
#include "util/global_store.h"
#include "bench/qt_benchmarks.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

// A box would mean the data are not what the benchmark means to measure: say so and stop.
class NoBoxes : public platform::gui::MessageService {
public:
    platform::gui::MessageAnswer showBox(const platform::gui::MessageBoxRequest& box) override
    {
        // The text goes to stderr, apart from the figures, and the exit status 1 tells a calling
        // script that the run is void.
        std::fprintf(stderr, "unexpected box: %s / %s\n", qPrintable(box.title), qPrintable(box.text));
        std::exit(1);
    }
    // The other requests are answered without a window: no file chosen, opening reported as done,
    // and 0 for a dialog, which is QDialog::Rejected.
    QString chooseFile(const platform::gui::FileChooserRequest&) override { return {}; }
    platform::Status openWithDesktop(const QString&) override { return platform::success(); }
    int runModal(QDialog&) override { return 0; }
};

// Adds one record from pairs of field name and value. Fields not named keep what append() gave
// them, and the record is committed before its lock is released.
void append(DBGRUNDSERVER& table, const std::vector<std::pair<const char*, platform::dataserver::FieldValue>>& fields)
{
    table.append();
    for (const auto& [name, value] : fields)
        table.FIELDPUT(QString::fromLatin1(name), value);
    table.Commit();
    table.UNlock();
}

// A data folder with the settings, order and invoice tables, and orders of n positions.
class DataFolder {
public:
    // Builds the folder in an order that matters: the global DBF, the table that lists the tables,
    // its entries, the check that creates the listed tables, and last the settings record in one
    // of them.
    DataFolder()
    {
        SETGLOBAL("DBF", platform::runtime::Value::text(
                             QDir::toNativeSeparators(m_dir.path() + QLatin1Char('/')).toStdString()));
        const db::TableSchema* schemas[] = {&dbSysDBF_VO::schema(), &dbMiet_Auf_VO::schema(), &dbAuft_Art_VO::schema(),
                                            &dbRuriVerw_VO::schema(), &dbrech_art_vo::schema()};
        // This one table is created directly, because the list has to exist before the others can
        // be entered in it.
        if (!db::createTableFile((m_dir.path() + QStringLiteral("/TELV_Datenbanken.dbf")).toStdString(),
                                 dbTELV_Datenbanken_VO::schema())) {
            std::fprintf(stderr, "no data folder in %s\n", qPrintable(m_dir.path()));
            std::exit(1);
        }
        // A registry of its own with just the five schemas above, so that the check deals with no
        // other table.
        db::CheckRegistry registry;
        {
            // The inner block ends the life of the list, with all its entries committed, before
            // the check starts.
            dbTELV_Datenbanken list;
            for (const db::TableSchema* schema : schemas) {
                append(list, {{"DB_NAME", QString::fromStdString(schema->table)}});
                registry.addTable(QString::fromStdString(schema->table), *schema);
            }
        }
        // The work is done in the constructor; the settings table opened on the next line exists
        // only after it.
        DBFPRUEF check(QStringLiteral("ALLE"), true, false, registry);
        dbSYSdbf settings;
        append(settings, {{"S_STR8", "/"}, {"S_STR6", "1111"}, {"S_STR1", "000000000"}});
    }

    // An order of `positions` positions over three rates, its totals computed once. Position
    // numbers have three digits: past 999 they repeat, which the totals do not read.
    QString addOrder(int positions)
    {
        // Counted up before use, so the first order is 000000001 and each call starts a new one.
        // Benchmarks therefore do not share orders.
        const QString auftrag = QStringLiteral("%1").arg(++m_orders, 9, 10, QLatin1Char('0'));
        const double rates[] = {19, 7, 10.7};
        dbMiet_Auf heads;
        append(heads, {{"A_AUFTRAG", auftrag}, {"A_KUNNAME", "Bench"}});
        dbAuft_Art table;
        // Quantities cycle through 1 to 1.75 and prices through 97 steps from 0.99 to 132.51.
        // Position p = 5 gets quantity 1.25, price 0.99 + 5 * 1.37 = 7.84 and rate 10.7.
        for (int p = 0; p < positions; ++p)
            append(table, {{"A_AUFTRAG", auftrag}, {"A_POSITION", p % 999 + 1}, {"A_ART_NR", "B-" + QString::number(p)},
                           {"A_ANZAHL", 1.0 + p % 4 * 0.25}, {"A_PREIS", 0.99 + p % 97 * 1.37},
                           {"A_MWST", rates[p % 3]}, {"A_EINHEIT", "Stk"}, {"A_TEXT", "Miete ##VON## bis ##BIS##"}});
        // Run here, outside any timed loop, so that the benchmark of the unchanged order finds
        // totals that were already computed.
        AUF_RURI(auftrag, QStringLiteral("A"), QStringLiteral("R"));
        return auftrag;
    }

    // Sets the quantity of every `every`-th position of the order.
    static void setQuantities(const QString& auftrag, double quantity, int every)
    {
        dbAuft_Art table;
        // The walk below stops at the first record of another order, so it needs an order that
        // keeps the positions of one order together.
        table.SETORDER(QStringLiteral("AA01"));
        int n = 0;
        for (bool found = table.SEEK(auftrag); found && !table.EoF() && table.A_AUFTRAG.value() == auftrag;
             table.Skip()) {
            // n counts from 0, so the first position is always hit. With 1000 positions, an
            // `every` of 1000 changes that one alone and 1 changes them all.
            if (n++ % every == 0) {
                table.RLOCK();
                table.A_ANZAHL.assign(quantity);
                table.UNlock();
            }
        }
    }

private:
    QTemporaryDir m_dir;
    int m_orders = 0;
};

// The benchmark functions are plain functions without a place for a fixture, so they reach the
// folder through this pointer. main owns the object and sets the pointer before the run.
DataFolder* g_folder = nullptr;

void BM_OrderTotalsUnchanged(benchmark::State& state)
{
    const QString auftrag = g_folder->addOrder(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(AUF_RURI(auftrag, QStringLiteral("A"), QStringLiteral("R")).FEHLER());
}
BENCHMARK(BM_OrderTotalsUnchanged)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_OrderTotalsOnePositionChanged(benchmark::State& state)
{
    const QString auftrag = g_folder->addOrder(int(state.range(0)));
    double quantity = 2;
    for (auto _ : state) {
        state.PauseTiming();
        // 5 - quantity alternates between 3 and 2, so each iteration really changes the value; the
        // first writes 3 over the 1.0 from addOrder. Writing happens with the timer paused, and
        // only the recalculation counts.
        DataFolder::setQuantities(auftrag, quantity = 5 - quantity, int(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(AUF_RURI(auftrag, QStringLiteral("A"), QStringLiteral("R")).FEHLER());
    }
}
BENCHMARK(BM_OrderTotalsOnePositionChanged)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_OrderTotalsEveryLineChanged(benchmark::State& state)
{
    const QString auftrag = g_folder->addOrder(int(state.range(0)));
    double quantity = 2;
    for (auto _ : state) {
        state.PauseTiming();
        // The same alternation on all positions. The quantities from addOrder lie between 1 and
        // 1.75, so the first change to 3 touches each line too.
        DataFolder::setQuantities(auftrag, quantity = 5 - quantity, 1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AUF_RURI(auftrag, QStringLiteral("A"), QStringLiteral("R")).FEHLER());
    }
}
// Fixed iterations, because each one rewrites 1000 positions outside the timing, which would
// otherwise stretch the run.
BENCHMARK(BM_OrderTotalsEveryLineChanged)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(20);

// Each iteration makes one more invoice from the same order, so the invoice tables grow while the
// benchmark runs.
void BM_InvoicesFromOrder(benchmark::State& state)
{
    const QString auftrag = g_folder->addOrder(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(AUF_RURI(auftrag, QStringLiteral("R"), QStringLiteral("N")).RECHNUMM());
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = invoices");
}
BENCHMARK(BM_InvoicesFromOrder)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::QtBenchmarks benchmarks(argc, argv);
    NoBoxes noBoxes;
    // Installed before the folder is built, so that a box raised by the table check in its
    // constructor also ends the program.
    platform::gui::MessageService::install(&noBoxes);
    DataFolder folder;
    g_folder = &folder;
    return benchmarks.run(&noBoxes);
}
