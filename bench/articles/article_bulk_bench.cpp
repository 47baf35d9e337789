// What the bulk changes of the article table cost: the price change over every article and the VAT
// exchange, each walking the table twice under its progress dialog and writing every changed record
// under its own lock; and the search as the user types in the article picker.
#include "articles/dlgartikelangleich.h"
#include "articles/dlgdtamietartsuch.h"
#include "articles/dlgmwstartikel.h"
#include "db/master/dbmiet_art.h"
#include "platform/gui/field_edit.h"
#include "tools/console_message_service.h"
#include "tools/telv_install.h"
#include "util/global_store.h"
#include "bench/qt_benchmarks.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

// Answers every question Yes, as the user who started the run does.
class YesService : public tools::ConsoleMessageService {
public:
    explicit YesService(std::ostream& err) : ConsoleMessageService(err) {}
    platform::gui::MessageAnswer showBox(const platform::gui::MessageBoxRequest&) override
    {
        return platform::gui::MessageAnswer::Yes;
    }
};

// A fresh data folder with `count` articles, every other one at 16 %.
std::string makeFolder(const QTemporaryDir& dir, int count)
{
    const std::string folder = dir.path().toStdString() + "/pristine/";
    std::ostringstream errors;
    tools::TelvInstall(errors).run({folder});
    SETGLOBAL("DBF", platform::runtime::Value::text(folder));
    dbMiet_Art articles;
    for (int i = 0; i < count; ++i) {
        articles.append();
        articles.A_ART_NR.assign(QString::number(i).rightJustified(7, QLatin1Char('0')));
        articles.A_KURZTEXT.assign(QStringLiteral("Artikel %1").arg(i));
        articles.A_PREIS.assign(10.0 + i % 100);
        articles.A_MWST.assign(i % 2 == 0 ? 16.0 : 7.0);
        articles.UNlock();
    }
    articles.Close();
    return folder;
}

// Each iteration times `run` on a fresh copy of a folder with state.range(0) articles; the copy and
// the dialog that `prepare` fills in are made while the clock stands.
template <class Dialog>
void onFreshCopies(benchmark::State& state, void (*prepare)(Dialog&), void (*run)(Dialog&))
{
    QTemporaryDir dir;
    const std::string pristine = makeFolder(dir, int(state.range(0)));
    const std::string work = dir.path().toStdString() + "/work/";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(work);
        std::filesystem::copy(pristine, work);
        SETGLOBAL("DBF", platform::runtime::Value::text(work));
        Dialog dialog(nullptr);
        prepare(dialog);
        state.ResumeTiming();
        run(dialog);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class Dialog>
void setText(Dialog& dialog, const char* name, const char* text)
{
    dialog.template control<platform::gui::FieldEdit>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
}

void BM_PriceChangeOfEveryArticle(benchmark::State& state)
{
    onFreshCopies<DLGARTIKELANGLEICH>(
        state,
        [](DLGARTIKELANGLEICH& dialog) {
            dialog.PSHTEILAUSWAHL();
            setText(dialog, "SLEKURS", "1,955830");
        },
        [](DLGARTIKELANGLEICH& dialog) { dialog.PSHRECHNE(); });
}
BENCHMARK(BM_PriceChangeOfEveryArticle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_VatExchange(benchmark::State& state)
{
    onFreshCopies<DLGMWSTARTIKEL>(
        state,
        [](DLGMWSTARTIKEL& dialog) {
            setText(dialog, "SLEALT", " 16.000");
            setText(dialog, "SLENEU", " 19.000");
        },
        [](DLGMWSTARTIKEL& dialog) { dialog.PSHAUSTAUSCH(); });
}
BENCHMARK(BM_VatExchange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PickerSearchAsYouType(benchmark::State& state)
{
    QTemporaryDir dir;
    makeFolder(dir, 10000);
    ArticlePickRequest request;
    request.slot = 199;
    DLGDTAMIETARTSUCH picker(request);
    auto* field = picker.control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE"));
    int i = 0;
    for (auto _ : state) {
        field->clear();
        field->setText(QStringLiteral("ARTIKEL %1").arg(i++ % 10000));
    }
}
BENCHMARK(BM_PickerSearchAsYouType)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    bench::QtBenchmarks benchmarks(argc, argv);
    std::ostringstream boxes;
    YesService yes(boxes);
    return benchmarks.run(&yes);
}
