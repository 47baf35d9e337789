// What the customer window costs on a table of 10 000 customers: opening it, sorting by a caption
// click, and one keystroke of the search as you type. Each step should stay well under 100 ms.
#include "customers/dtakunden.h"
#include "db/database/database.h"
#include "db/master/dbkunden.h"
#include "platform/gui/field_edit.h"
#include "shell/winshell.h"
#include "tools/telv_install.h"
#include "util/global_store.h"
#include "util/pick_fillers.h"
#include "bench/qt_benchmarks.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

// Used both as the fill count and, through the loop bound below, as the highest customer number,
// since numbering starts at 1.
constexpr int kCustomers = 10000;

const char* const kLastNames[] = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker",
                                  "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf",
                                  "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun", "Krüger", "Hofmann", "Hartmann"};
const char* const kPlaces[] = {"München", "Berlin", "Köln", "Hamburg", "Düsseldorf", "Leipzig", "Dresden", "Nürnberg"};

// A data folder with kCustomers customers, made once for all benchmarks.
class CustomerData {
public:
    CustomerData()
    {
        std::ostringstream errors;
        tools::TelvInstall install(errors);
        if (install.run({m_folder.path().toStdString(), "--stations", "2"}) != tools::TelvInstall::kOk)
            std::cerr << errors.str();
        SETGLOBAL("DBF", platform::runtime::Value::text(m_folder.path().toStdString() + "/"));
        SETGLOBAL("USER", platform::runtime::Value::text("BENCH"));
        db::registerPickFillers(PickFillers::standard());
        dbkunden customers;
        for (int n = 1; n <= kCustomers; ++n) {
            customers.append();
            customers.K_NUMMER.assign(dbkunden::numberText(n));
            // The cycles of 24 names and 97 numbers share no factor, so a last name comes back
            // only after 24 * 97 = 2328 customers; customer 1 is Schmidt1 and customer 25 is
            // Schmidt25.
            customers.K_NACHNAME.assign(QString::fromUtf8(kLastNames[n % std::size(kLastNames)]) + QString::number(n % 97));
            customers.K_VORNAME.assign(QStringLiteral("Vorname %1").arg(n));
            customers.K_ORT.assign(QString::fromUtf8(kPlaces[n % std::size(kPlaces)]));
            // The product stays below 80 million, well inside int, and the sum lies between 10000
            // and 99998, so it has five digits: customer 12 gives 95028 % 89999 = 5029 and thus
            // 15029.
            customers.K_PLZ.assign(QStringLiteral("%1").arg(10000 + (n * 7919) % 89999, 5, 10, QLatin1Char('0')));
            customers.Commit();
        }
        customers.UNlock();
        customers.Close();
    }

private:
    QTemporaryDir m_folder;
};

// The folder is built on the first call and kept until the program ends. Each benchmark calls this
// ahead of its loop, so the appends stay out of the measured time, and a run filtered down to one
// benchmark still finds its data.
CustomerData& data()
{
    static CustomerData made;
    return made;
}

void BM_OpenCustomerWindow(benchmark::State& state)
{
    data();
    WINSHELL shell;
    for (auto _ : state) {
        auto* window = new DTAKUNDEN(&shell);
        benchmark::DoNotOptimize(window);
        // Only the opening counts: the window is destroyed while the clock stands, and before the
        // next one is created, so windows do not pile up.
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCustomerWindow)->Unit(benchmark::kMillisecond);

void BM_SortByCaption(benchmark::State& state)
{
    data();
    WINSHELL shell;
    DTAKUNDEN window(&shell);
    // Three columns in turn, so two clicks running never name the same one: clicks 0 to 3 take
    // K_NUMMER, K_ORT, K_NACHNAME and K_NUMMER again.
    const QString columns[] = {QStringLiteral("K_NUMMER"), QStringLiteral("K_ORT"), QStringLiteral("K_NACHNAME")};
    int click = 0;
    for (auto _ : state)
        window.listPage().CAPTIONCLICK(columns[click++ % 3]);
}
BENCHMARK(BM_SortByCaption)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state)
{
    data();
    WINSHELL shell;
    DTAKUNDEN window(&shell);
    platform::gui::FieldEdit* field = window.listPage().searchField();
    // Growing prefixes as a typist makes them, then a fresh start with w; x occurs in none of the
    // last names. Neighbouring entries differ, also from x back to s, so every iteration sets a
    // changed text.
    const QStringList typed = {QStringLiteral("s"), QStringLiteral("sc"), QStringLiteral("sch"), QStringLiteral("schr"),
                               QStringLiteral("schrö"), QStringLiteral("w"), QStringLiteral("we"), QStringLiteral("x")};
    int keystroke = 0;
    for (auto _ : state)
        field->setText(typed[keystroke++ % typed.size()]);
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

// One read of the whole list by the grid kit, which the steps above are built of.
void BM_GridReadsTheList(benchmark::State& state)
{
    data();
    WINSHELL shell;
    DTAKUNDEN window(&shell);
    for (auto _ : state)
        window.listPage().grid()->refresh();
}
BENCHMARK(BM_GridReadsTheList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::QtBenchmarks benchmarks(argc, argv);
    // The result is kept so that AXITGLOBAL can run after the last benchmark but before benchmarks
    // is destroyed.
    const int result = benchmarks.run();
    AXITGLOBAL();
    return result;
}
