// What the progress dialog costs a record loop: one Update per record, events run every step-th.
#include "util/dlglaufbalken.h"
#include "bench/qt_benchmarks.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void BM_UpdatePerRecord(benchmark::State& state)
{
    const auto records = std::uint32_t(state.range(0));
    const int step = int(state.range(1));
    for (auto _ : state) {
        // A new dialog for each iteration, so its construction, showing and ending are part of the
        // measured time.
        dlgLaufbalken dlg;
        dlg.NextStep(step);
        dlg.Count(records);
        dlg.EnableCancel(false);
        dlg.Show();
        // Counts from 1, so the last Update reaches the total given to Count.
        for (std::uint32_t i = 1; i <= records; ++i)
            benchmark::DoNotOptimize(dlg.Update(i));
        dlg.EndDialog();
    }
    // Reported as updates per second, which keeps runs with different record counts comparable.
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_UpdatePerRecord)->Args({100000, 1})->Args({100000, 100})->Unit(benchmark::kMillisecond);

} // namespace

// The frame creates the QApplication first, which Qt needs before any widget.
int main(int argc, char** argv)
{
    bench::QtBenchmarks benchmarks(argc, argv);
    return benchmarks.run();
}
