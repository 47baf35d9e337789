// The price change by factor and the VAT exchange: the arithmetic, the article-number range with
// its padded upper bound, the one skip rule of both selection modes, the question, the refusal
// while the article table is open here or on another station, and a run over many articles under
// the progress dialog.
#include "article_fixture.h"
#include "articles/dlgartikelangleich.h"
#include "articles/dlgmwstartikel.h"
#include "articles/dtamietartikel.h"

#include "db/base/datafolder.h"
#include "platform/dbf/table.h"
#include "platform/gui/field_edit.h"
#include "shell/winshell.h"
#include "stress_size.h"
#include "util/dlglaufbalken.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <sys/wait.h>
#include <unistd.h>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::ArticleFixture;
using telv::test::StoredRecord;

namespace {

const QString kRefused = QStringLiteral("Überarbeitung der Artikel zur Zeit nicht möglich!");
const QString kRecalculate = QStringLiteral("Möchten Sie wirklich NEUBERECHNEN?");

// Whatever size is used has to be divisible by 10, because the counts at the end of the long run
// are exact tenths and halves.
constexpr int kManyArticles = telv::test::stressSize(10000, 300);

// Notes the progress dialogs that open: their caption and the last text they showed.
class ProgressWatch : public QObject {
public:
    // The progress dialogs are created inside the bulk runs, where a test has no pointer to them.
    // A filter on the application sees the events of every object and so catches them.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    QStringList captions;
    QStringList lastTexts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* bar = qobject_cast<dlgLaufbalken*>(watched);
        if (bar && event->type() == QEvent::Show)
            captions << bar->windowTitle();
        // The text is read on Hide, when the label still exists and shows its final value.
        if (bar && event->type() == QEvent::Hide)
            lastTexts << bar->oDCTXTANZEIGE->text();
        // Watching only: returning true would swallow the event and the dialog would not work.
        return false;
    }
};

class BulkChanges : public ArticleFixture {
protected:
    // Gives one "number=price" entry per article in record order, so a test can compare the whole
    // table in one line.
    QStringList prices() const
    {
        QStringList result;
        for (const StoredRecord& record : storedArticles({"A_ART_NR", "A_PREIS"}))
            result << record.value("A_ART_NR") + QLatin1Char('=') + record.value("A_PREIS");
        return result;
    }
    void recalculate(DLGARTIKELANGLEICH& dialog, MessageAnswer answer = MessageAnswer::Yes)
    {
        // The question has to be queued before the click, which asks it. With No the run must
        // leave the table alone.
        messages.expectBox(QStringLiteral("NEUBERECHNEN !"), kRecalculate, answer);
        dialog.control<QPushButton>(QStringLiteral("PSHRECHNE"))->click();
    }
    static void type(DLGARTIKELANGLEICH& dialog, const char* field, const QString& text)
    {
        dialog.control<FieldEdit>(QString::fromLatin1(field))->setText(text);
    }
    // The article table held open by another process until the returned writer is closed.
    pid_t holdArticlesElsewhere(int& release)
    {
        // Two pipes keep the processes in step: over ready the child tells that it has tried the
        // table, over go the parent tells it to finish.
        int ready[2], go[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(go), 0);
        const std::string path = db::dataFile(QStringLiteral("Miet_ART.dbf")).toStdString();
        const pid_t child = fork();
        if (child == 0) {
            auto table = platform::dbf::Table::open(path, {});
            // The byte carries the result: 1 if the table could be opened, 0 if not. The child
            // then blocks on go, which keeps the table open.
            char byte = table.ok() ? 1 : 0;
            (void)!write(ready[1], &byte, 1);
            (void)!read(go[0], &byte, 1);
            // _exit ends the child at once, without running the exit handlers and static
            // destructors it inherited from the test program.
            _exit(0);
        }
        char byte = 0;
        // Blocks until the child has opened the table, so the refusal tested afterwards does not
        // depend on timing.
        EXPECT_EQ(read(ready[0], &byte, 1), 1);
        EXPECT_EQ(byte, 1) << "the other station opened the table";
        close(ready[0]);
        close(ready[1]);
        close(go[0]);
        // The caller now owns this end and must pass it to releaseArticles. The child has a copy
        // of the same end, so closing it alone would not wake the child: a byte has to be written.
        release = go[1];
        return child;
    }
    static void releaseArticles(pid_t child, int release)
    {
        const char byte = 1;
        (void)!write(release, &byte, 1);
        close(release);
        int status = 0;
        // Waiting for the end of the child makes sure that its hold on the table is gone before
        // the test tries again.
        waitpid(child, &status, 0);
    }
};

} // namespace

TEST_F(BulkChanges, PricesAreMultipliedOrDividedAndRounded)
{
    addArticles({{"1", "Zelt", 10.0}, {"2", "Tisch", 0.05}});
    DLGARTIKELANGLEICH dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), " Preisangleich ");
    EXPECT_TRUE(dialog.partialSelection());
    // This button names the mode it switches to: during partial selection it reads "Vollauswahl".
    // PSHMULDIF below works the other way round and names the operation that will be carried out.
    EXPECT_EQ(dialog.control<QPushButton>(QStringLiteral("PSHTEILAUSWAHL"))->text(), "Vollauswahl");
    EXPECT_EQ(dialog.control<QPushButton>(QStringLiteral("PSHMULDIF"))->text(), "Multiplizieren");
    EXPECT_FALSE(dialog.control<QPushButton>(QStringLiteral("PSHRECHNE"))->isEnabled());
    dialog.PSHTEILAUSWAHL();
    EXPECT_EQ(dialog.control<QPushButton>(QStringLiteral("PSHTEILAUSWAHL"))->text(), "Teilauswahl");
    EXPECT_FALSE(dialog.control<QPushButton>(QStringLiteral("PSHRECHNE"))->isEnabled()) << "no factor yet";
    type(dialog, "SLEKURS", QStringLiteral("1,955830"));
    EXPECT_TRUE(dialog.control<QPushButton>(QStringLiteral("PSHRECHNE"))->isEnabled());
    recalculate(dialog);
    // 10 * 1.95583 = 19.5583 becomes 19.56, and 0.05 * 1.95583 = 0.0978 becomes 0.10.
    EXPECT_EQ(prices(), QStringList({"1=19.56", "2=0.10"}));

    dialog.control<QPushButton>(QStringLiteral("PSHMULDIF"))->click();
    EXPECT_EQ(dialog.control<QPushButton>(QStringLiteral("PSHMULDIF"))->text(), "dividieren");
    recalculate(dialog, MessageAnswer::No);
    EXPECT_EQ(prices(), QStringList({"1=19.56", "2=0.10"})) << "No changes nothing";
    // Has to be closed again before the next run, which would otherwise be refused because the
    // article table is open.
    dbMiet_Art exclusive(false);
    EXPECT_TRUE(exclusive.Used()) << "the table was closed again";
    exclusive.Close();
    recalculate(dialog);
    // Dividing the rounded prices gets back to the start: 19.56 / 1.95583 = 10.0008 and 0.10 /
    // 1.95583 = 0.0511, rounded to 10.00 and 0.05.
    EXPECT_EQ(prices(), QStringList({"1=10.00", "2=0.05"}));
}

TEST_F(BulkChanges, TheUpperBoundTakesInLongerNumbersThatBeginWithIt)
{
    // Article numbers compare as text, so "1000" and "100A" lie between "100" and "101", while "2"
    // comes after them all. The umlaut in "100Ü" checks that the padding of the upper bound
    // reaches beyond plain letters.
    addArticles({{"0999", "a", 10}, {"100", "b", 10}, {"1000", "c", 10}, {"100A", "d", 10}, {"100Ü", "e", 10},
                 {"101", "f", 10}, {"2", "g", 10}});
    DLGARTIKELANGLEICH dialog(nullptr);
    type(dialog, "SLEKURS", QStringLiteral("2"));
    EXPECT_FALSE(dialog.control<QPushButton>(QStringLiteral("PSHRECHNE"))->isEnabled()) << "no range yet";
    type(dialog, "SLEVON", QStringLiteral("100"));
    type(dialog, "SLEBIS", QStringLiteral("100"));
    recalculate(dialog);
    EXPECT_EQ(prices(), QStringList({"0999=10.00", "100=20.00", "1000=20.00", "100A=20.00", "100Ü=20.00", "101=10.00", "2=10.00"}));

    // As text, "100" and "1000" lie before "100A" and keep their 20.00. 100A and 100Ü are doubled
    // a second time to 40.00, and 101 for the first time to 20.00.
    type(dialog, "SLEVON", QStringLiteral("100a"));
    type(dialog, "SLEBIS", QStringLiteral("101"));
    recalculate(dialog);
    EXPECT_EQ(prices(), QStringList({"0999=10.00", "100=20.00", "1000=20.00", "100A=40.00", "100Ü=40.00", "101=20.00", "2=10.00"}))
        << "lower-case bounds select as upper-case ones";
}

TEST_F(BulkChanges, ArticlesWithoutDiscountAreLeftOutByTheSameRuleInBothModes)
{
    // The second article has leer2 set, which marks it as one without discount; that flag alone
    // decides whether it is skipped.
    addArticles({{"1", "Zelt", 10}, {"2", "Rabattlos", 10, 2, 19, {}, true}});
    DLGARTIKELANGLEICH dialog(nullptr);
    type(dialog, "SLEKURS", QStringLiteral("2"));
    dialog.PSHTEILAUSWAHL();  // full selection, "ohne Rabattpositionen"
    dialog.control<QRadioButton>(QStringLiteral("RDBPOSOHNE"))->setChecked(true);
    recalculate(dialog);
    EXPECT_EQ(prices(), QStringList({"1=20.00", "2=10.00"}));

    dialog.PSHTEILAUSWAHL();  // partial selection without "ohne Rabattartikel": the radio button no longer counts
    type(dialog, "SLEVON", QStringLiteral("1"));
    type(dialog, "SLEBIS", QStringLiteral("2"));
    recalculate(dialog);
    // Both articles are doubled here, although RDBPOSOHNE is still checked from the full
    // selection.
    EXPECT_EQ(prices(), QStringList({"1=40.00", "2=20.00"}));

    dialog.control<QCheckBox>(QStringLiteral("CHKTEILOHNERABATT"))->setChecked(true);
    recalculate(dialog);
    // Now the check box of the partial selection applies: only the first article goes on from
    // 40.00 to 80.00.
    EXPECT_EQ(prices(), QStringList({"1=80.00", "2=20.00"}));
}

TEST_F(BulkChanges, AnEmptySelectionWritesNothing)
{
    addArticles({{"5", "Zelt", 10}});
    ProgressWatch progress;
    DLGARTIKELANGLEICH dialog(nullptr);
    type(dialog, "SLEKURS", QStringLiteral("3"));
    type(dialog, "SLEVON", QStringLiteral("6"));
    type(dialog, "SLEBIS", QStringLiteral("9"));
    recalculate(dialog);
    EXPECT_EQ(prices(), QStringList({"5=10.00"}));
    // The progress dialog opens even though no article lies between 6 and 9.
    EXPECT_EQ(progress.captions, QStringList({"Positionen änden."}));
}

TEST_F(BulkChanges, RefusedWhileTheArticleWindowIsOpen)
{
    addArticles({{"5", "Zelt", 10, 1, 19}});  // the rates are the shipped 19 % and 7 %
    WINSHELL shell;
    auto* window = new DTAMIETARTIKEL(&shell);
    // The open article window keeps the article table in use, which is what the bulk dialogs have
    // to notice.
    shell.showChild(window);
    DLGARTIKELANGLEICH prices(&shell);
    type(prices, "SLEKURS", QStringLiteral("3"));
    prices.PSHTEILAUSWAHL();
    // One refusal for the calculation and one for the check list. No question is queued, since the
    // refusal must come before the user is asked to confirm.
    messages.expectBox(QStringLiteral("INFO!"), kRefused).expectBox(QStringLiteral("INFO!"), kRefused);
    prices.control<QPushButton>(QStringLiteral("PSHRECHNE"))->click();
    prices.control<QPushButton>(QStringLiteral("PSHAUSWAHL1"))->click();

    DLGMWSTARTIKEL rates(&shell);
    // Picking the rates still works while the article table is in use; only the exchange itself is
    // refused.
    expectPick(QStringLiteral("19,00 %"));
    rates.PSHALT();
    expectPick(QStringLiteral("7,00 %"));
    rates.PSHNEU();
    messages.expectBox(QStringLiteral("INFO!"), kRefused);
    rates.control<QPushButton>(QStringLiteral("PSHAUSTAUSCH"))->click();
    window->PSHENDE();
    EXPECT_EQ(storedArticles({"A_PREIS", "A_MWST"}).front(), (StoredRecord{{"A_PREIS", "10.00"}, {"A_MWST", "19.00"}}));
}

TEST_F(BulkChanges, RefusedWhileAnotherStationHasTheArticleTable)
{
    addArticles({{"5", "Zelt", 10, 1, 19}});
    int release = -1;
    const pid_t other = holdArticlesElsewhere(release);
    DLGARTIKELANGLEICH prices(nullptr);
    // Full selection needs no number range, so the factor alone is enough to start the run.
    prices.PSHTEILAUSWAHL();
    type(prices, "SLEKURS", QStringLiteral("3"));
    messages.expectBox(QStringLiteral("INFO!"), kRefused);
    prices.PSHRECHNE();
    releaseArticles(other, release);
    // The same dialog works once the other process has gone: a refusal leaves its entries in
    // place, and 10 * 3 gives 30.00.
    recalculate(prices);
    EXPECT_EQ(storedArticles({"A_PREIS"}).front().value("A_PREIS"), "30.00");
}

TEST_F(BulkChanges, VatExchangeReplacesOneRateInEveryArticle)
{
    // The rate has to be in the table before it can be picked as the old one.
    addRates({16});  // beside the shipped 19 % and 7 %
    addArticles({{"1", "a", 1, 1, 16}, {"2", "b", 1, 2, 19}, {"3", "c", 1, 3, 16}, {"4", "d", 1, 4, 7}});
    DLGMWSTARTIKEL dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), " MwSt - Änderung in der Artikeldatenbank ");
    auto* exchange = dialog.control<QPushButton>(QStringLiteral("PSHAUSTAUSCH"));
    EXPECT_FALSE(exchange->isEnabled());
    expectPick(QStringLiteral("16,00 %"));
    dialog.control<QPushButton>(QStringLiteral("PSHALT"))->click();
    EXPECT_FALSE(exchange->isEnabled());
    // An empty entry cancels the pick list, so the new rate is still missing and the button must
    // stay disabled.
    expectPick(QString());
    dialog.PSHNEU();
    EXPECT_FALSE(exchange->isEnabled()) << "a cancelled pick keeps the field empty";
    expectPick(QStringLiteral("19,00 %"));
    dialog.control<QPushButton>(QStringLiteral("PSHNEU"))->click();
    EXPECT_TRUE(exchange->isEnabled());

    // The exchange is declined first and the same button is then used again, so a No must leave
    // the dialog ready for another try.
    messages.expectBox(QStringLiteral("AUSTAUSCHEN !"), QStringLiteral("Möchten Sie wirklich die MwSt AUSTAUSCHEN?"), MessageAnswer::No);
    exchange->click();
    messages.expectBox(QStringLiteral("AUSTAUSCHEN !"), QStringLiteral("Möchten Sie wirklich die MwSt AUSTAUSCHEN?"), MessageAnswer::Yes);
    exchange->click();
    QStringList rates;
    for (const StoredRecord& record : storedArticles({"A_MWST"}))
        rates << record.value("A_MWST");
    // Articles 1 and 3 change from 16 to 19. Article 2 already had 19 and article 4 keeps its 7.
    EXPECT_EQ(rates, QStringList({"19.00", "19.00", "19.00", "7.00"}));
}

TEST_F(BulkChanges, TheRatesListOpensTheVatRatesDialogOfTheMainWindow)
{
    // The article commands must be registered before the shell is constructed; the button opens
    // the rates dialog through that main window.
    telv::test::ArticlesRegistered registered;
    WINSHELL shell;
    DLGMWSTARTIKEL dialog(&shell);
    messages.expectDialog(QStringLiteral("dtadlgMWST_VO"), [](QDialog& rates) {
        EXPECT_EQ(rates.windowTitle(), " M W S T ");
        rates.accept();
    });
    dialog.control<QPushButton>(QStringLiteral("PSHLISTE"))->click();
}

TEST_F(BulkChanges, ManyArticlesAreChangedUnderTheProgressDialog)
{
    {
        // The enclosing block ends this table object before the bulk runs, which refuse to work
        // while the article table is open.
        dbMiet_Art articles;
        for (int i = 0; i < kManyArticles; ++i) {
            ASSERT_TRUE(articles.append());
            articles.A_ART_NR.assign(QString::number(i).rightJustified(6, QLatin1Char('0')));
            articles.A_PREIS.assign(10.0);
            // Even numbers get 16 %, and each tenth article is without discount. As multiples of
            // ten are even, the articles skipped by the price change still take part in the VAT
            // exchange.
            articles.A_MWST.assign(i % 2 == 0 ? 16.0 : 7.0);
            articles.A_LEER2.assign(i % 10 == 0);
            ASSERT_TRUE(articles.UNlock());
        }
    }
    addRates({16});  // beside the shipped 19 % and 7 %
    ProgressWatch progress;
    DLGARTIKELANGLEICH prices(nullptr);
    prices.PSHTEILAUSWAHL();
    prices.control<QRadioButton>(QStringLiteral("RDBPOSOHNE"))->setChecked(true);
    type(prices, "SLEKURS", QStringLiteral("1,955830"));
    // Switches from the initial multiplying to dividing, so 10 / 1.95583 = 5.1129 is stored as
    // 5.11.
    prices.PSHMULDIF();
    recalculate(prices);

    DLGMWSTARTIKEL rates(nullptr);
    expectPick(QStringLiteral("16,00 %"));
    rates.PSHALT();
    expectPick(QStringLiteral("19,00 %"));
    rates.PSHNEU();
    messages.expectBox(QStringLiteral("AUSTAUSCHEN !"), QStringLiteral("Möchten Sie wirklich die MwSt AUSTAUSCHEN?"), MessageAnswer::Yes);
    rates.PSHAUSTAUSCH();

    EXPECT_EQ(progress.captions, QStringList({"Positionen änden.", "MwSt änden."}));
    // Both runs end on the total number of articles, so the number shown also takes in those that
    // are passed over and not only the changed ones.
    const QString last = QStringLiteral("Aktuelle Nr. ") + QString::number(kManyArticles);
    EXPECT_EQ(progress.lastTexts, QStringList({last, last}));
    int changed = 0, kept = 0, exchanged = 0;
    for (const StoredRecord& record : storedArticles({"A_PREIS", "A_LEER2", "A_MWST"})) {
        const bool noDiscount = record.value("A_LEER2") == "J";
        // Articles without discount must keep exactly 10.00, all others must have been divided
        // exactly once.
        EXPECT_EQ(record.value("A_PREIS"), noDiscount ? "10.00" : "5.11");
        (noDiscount ? kept : changed) += 1;
        exchanged += record.value("A_MWST") == "19.00" ? 1 : 0;
        EXPECT_NE(record.value("A_MWST"), "16.00");
    }
    EXPECT_EQ(kept, kManyArticles / 10);
    EXPECT_EQ(changed + kept, kManyArticles);
    // Half of the articles had 16 %. The check for 16.00 in the loop makes sure that none was left
    // behind.
    EXPECT_EQ(exchanged, kManyArticles / 2);
}

TEST_F(BulkChanges, TheCheckListPreviewsTheSelectionAndChangesNothing)
{
    // The numbers give the range 100 to 100 three hits, 100, 1000 and 100A, of which 1000 is
    // without discount and so tests the check box.
    addArticles({{"0999", "Anhänger", 10}, {"100", "Festzelt", 10}, {"1000", "Bühne", 20, 2, 19, {}, true},
                 {"100A", "Kühlwagen", 30}, {"101", "Stehtisch", 40}});
    DLGARTIKELANGLEICH dialog(nullptr);
    type(dialog, "SLEKURS", QStringLiteral("2"));
    type(dialog, "SLEVON", QStringLiteral("100"));
    type(dialog, "SLEBIS", QStringLiteral("100"));
    int previews = 0;
    // Shared by both previews. The counter is captured by reference, which gives each saved
    // picture its own name and proves at the end that both previews opened.
    const auto look = [&previews](QDialog& preview) {
        ++previews;
        EXPECT_EQ(preview.windowTitle(), "TELV DATENSYSTEME Report");
        // A fixed size before the grab gives the saved pictures the same dimensions on each run.
        preview.resize(900, 700);
        EXPECT_TRUE(preview.grab().save(QString::fromStdString(
            (telv::test::artifactFolder() / ("kontrollliste_" + std::to_string(previews) + ".png")).string())));
        preview.reject();
    };
    messages.expectDialog(QStringLiteral("KitPreview"), look);
    dialog.control<QPushButton>(QStringLiteral("PSHAUSWAHL"))->click();
    // The second preview is opened with the discount rule switched on, and through the other of
    // the two buttons.
    dialog.control<QCheckBox>(QStringLiteral("CHKTEILOHNERABATT"))->setChecked(true);
    messages.expectDialog(QStringLiteral("KitPreview"), look);
    dialog.control<QPushButton>(QStringLiteral("PSHAUSWAHL1"))->click();
    EXPECT_EQ(previews, 2);
    // The factor 2 was entered but must not be applied, so all prices are still those written at
    // the start.
    EXPECT_EQ(prices(), QStringList({"0999=10.00", "100=10.00", "1000=20.00", "100A=30.00", "101=40.00"}));

    // Without its report file the check list shows nothing and says nothing.
    std::filesystem::remove(db::dataFile(QStringLiteral("MA_Ausw.RPT")).toStdString());
    dialog.control<QPushButton>(QStringLiteral("PSHAUSWAHL1"))->click();
}
