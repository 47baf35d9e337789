// The article window: its pages and record items, search as you type in both orders, new articles
// (empty and copied) with their ids, the VAT and unit picks, the gross-price helper, the stock
// button, the print request, deleting, and the single window of the main menu.
#include "article_fixture.h"
#include "articles/dtamietartikel.h"
#include "scripted_pickers.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/gridbrowser.h"
#include "print/dtadlgdruck.h"
#include "print/print_windows.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"
#include "util/getsysdbf.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::ArticleFixture;
using telv::test::StoredRecord;

namespace {

// Shared by both tests that create articles. The answer No leads to an empty record, Yes to a copy
// of the current one.
const QString kNewQuestion = QStringLiteral("Möchten Sie die aktuellen Daten KOPIEREN?\r\n\r\n"
                                            "Bei \"JA\" wird die aktuelle Position KOPIERT.\r\n\r\n"
                                            "Bei \"NEIN\" wird ein LEERSATZ angelegt.");

// Fixture for the tests of one article window inside its own shell. The constructor stores the
// articles, open() makes the window, and a test then drives it by typing into search(), by
// MENUCOMMAND or by calling a slot. Results are read in two ways: current() and edit() show what
// the window holds, storedArticles() what has reached the table.
class ArticleWindow : public ArticleFixture {
protected:
    // The tests count on these rows. By short text they run Anhänger, Bierbank, Bohrhammer,
    // Bohrmaschine, Zelt 4x8, which gives the grid rows 0 to 4. By article number they sort as
    // text: 100, 12, 120, 2000, 300. storedArticles() returns them as inserted, so index 4 is
    // Anhänger. A new row or a changed name shifts these positions.
    ArticleWindow()
    {
        addArticles({{"100", "Zelt 4x8", 120, 1, 19, "Tag"},
                     {"2000", "Bohrhammer", 25.5, 2, 19, "Tag", false, "Hilti"},
                     {"12", "Bierbank", 4, 3, 7, "Stk", true},
                     {"120", "Bohrmaschine", 12, 4, 19, "Tag"},
                     {"300", "Anhänger", 45, 5, 19, "Tag"}});
    }

    // Not part of the constructor, so that a test can first change settings, add rates or delete
    // articles and have the window start from that state.
    DTAMIETARTIKEL* open()
    {
        window = new DTAMIETARTIKEL(&shell);
        shell.showChild(window);
        return window;
    }
    // Reads the record the window itself stands on, so it follows searches and moves. Trimming
    // lets the expected values be written without padding blanks.
    QString current(const char* field) const
    {
        return window->artikel().FIELDGET(QString::fromLatin1(field)).toText().trimmed();
    }
    // Looks on the edit page, whereas search() looks in the window itself. The search field
    // therefore stays within reach when the edit page is in front.
    FieldEdit* edit(const char* name) const { return window->editPage().control<FieldEdit>(QString::fromLatin1(name)); }
    FieldEdit* search() const { return window->control<FieldEdit>(QStringLiteral("SLESUCHE")); }
    bool itemEnabled(int id) const { return window->menu().action(id)->isEnabled(); }
    // The last article id given out. A new article takes this value plus one and the setting is
    // raised with it: 41 becomes 42.
    double settingsId() const { return GETSYSDBF(QStringLiteral("S_ART_ID")).toNumber(); }

    WINSHELL shell;
    // Null until open() has run. The helpers above that go through it do not check, so open() has
    // to come first.
    DTAMIETARTIKEL* window = nullptr;
};

} // namespace

TEST_F(ArticleWindow, OpensInShortTextOrderOnTheListPage)
{
    open();
    EXPECT_EQ(window->windowTitle(), " A R T I K E L V E R W A L T U N G  - Telv Datensysteme");
    EXPECT_EQ(window->artikel().OrderName(), "A02");
    EXPECT_EQ(current("A_KURZTEXT"), "Anhänger");
    EXPECT_EQ(window->control<QComboBox>(QStringLiteral("CMBINDEX"))->currentText(), "MietartikelKurztext  ");
    EXPECT_EQ(window->pageNumber(), 1);
    EXPECT_EQ(window->helpTopic(), "Artikelverwaltung");
    // The grid belongs to the list page. Its rows count from 0 in the current order.
    platform::gui::GridBrowser& grid = *window->listPage().grid();
    const QStringList captions = {"R:", "Art.-NR:", "Kurztext:", "Einheit:", "Preis:", "Mwst:", "Händler:", "Zusatzinfo:"};
    // Asserted rather than expected, so that the loop below does not ask for the caption of a
    // column that is not there.
    ASSERT_EQ(grid.columnCountOpen(), captions.size());
    for (int column = 0; column < captions.size(); ++column)
        EXPECT_EQ(grid.columnCaption(column), captions.at(column));
    // Row 2 is the third short text, Bohrhammer, the one article of the fixture with a dealer. The
    // column is found by its field, so moving columns does not disturb this line.
    EXPECT_EQ(grid.cellText(2, grid.columnOf(QStringLiteral("A_INFO1"))), "Hilti") << "the dealer of the edit page";
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DTAMIETARTIKEL")), 1);
}

TEST_F(ArticleWindow, EachPageEnablesItsRecordItems)
{
    open();
    // What a page allows: navigate stands for the four moves and deleting, create for the New
    // item. The two are opposites on both pages.
    struct Case {
        int page;
        bool navigate, create;
        const char* topic;
    };
    // Page 2 comes first because the window opens on page 1. This way both states are reached by a
    // real page change, and the loop ends on the list page.
    for (const Case& c : {Case{2, false, true, "ArtikelGrunddaten"}, Case{1, true, false, "Artikelverwaltung"}}) {
        window->MENUCOMMAND(QStringLiteral("PSHTAB%1").arg(c.page));
        SCOPED_TRACE(c.page);
        for (int id : {DataWindow::kTop, DataWindow::kBack, DataWindow::kNext, DataWindow::kEnd, DataWindow::kDelete})
            EXPECT_EQ(itemEnabled(id), c.navigate);
        EXPECT_EQ(itemEnabled(DataWindow::kNew), c.create);
        EXPECT_TRUE(itemEnabled(14060)) << "printing from both pages";
        EXPECT_EQ(window->helpTopic().toStdString(), c.topic);
    }
    // A number above 2 gives the message and leaves the page alone. PSHTAB09 covers a number of
    // two digits with a leading zero. The check after the loop finds page 1, where the loop above
    // ended.
    for (const char* command : {"PSHTAB3", "PSHTAB8", "PSHTAB09"}) {
        messages.expectBox(QString(), QStringLiteral("Es gibt nur 2 Laschen!\r\nIn menData_vo ist ein Fehler..."));
        window->MENUCOMMAND(QString::fromLatin1(command));
    }
    EXPECT_EQ(window->pageNumber(), 1);
}

TEST_F(ArticleWindow, SearchesAsTheUserTypesInEitherOrder)
{
    open();
    // The field turns the text into capitals, yet BOH finds the mixed-case Bohrhammer.
    // Bohrmaschine begins with the same letters but sorts later, so the first match wins.
    telv::test::typeText(search(), QStringLiteral("boh"));
    EXPECT_EQ(search()->text(), "BOH");
    EXPECT_EQ(current("A_KURZTEXT"), "Bohrhammer");
    telv::test::typeText(search(), QStringLiteral("x"));
    EXPECT_EQ(current("A_KURZTEXT"), "Bohrhammer") << "no short text begins with BOHX";
    search()->clear();
    EXPECT_EQ(current("A_KURZTEXT"), "Bohrhammer") << "an empty text seeks nothing";
    // 35 characters are typed and 30 remain. The limit belongs to the order, as the article number
    // below shows with 10.
    telv::test::typeText(search(), QString(35, QLatin1Char('Y')));
    EXPECT_EQ(search()->text().size(), 30) << "the short text's search holds 30 characters";
    search()->clear();

    auto* orders = window->control<QComboBox>(QStringLiteral("CMBINDEX"));
    // Leaves a text in the field and the window on Bierbank, so that the change of order can show
    // two things: the text is cleared and the article is kept.
    telv::test::typeText(search(), QStringLiteral("bier"));
    orders->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends for a choice made by the user,
    // so the test has to emit it.
    emit orders->activated(1);
    EXPECT_EQ(window->artikel().OrderName(), "A01");
    EXPECT_TRUE(search()->text().isEmpty());
    // No article number begins with 9, so this tests the length limit without leaving Bierbank.
    telv::test::typeText(search(), QString(12, QLatin1Char('9')));
    EXPECT_EQ(search()->text().size(), 10) << "the article number's holds 10";
    search()->clear();
    EXPECT_EQ(current("A_KURZTEXT"), "Bierbank") << "the article stays";
    // Both 12 and 120 begin with these characters. The shorter number sorts first and is found,
    // and the further 0 then moves on to 120.
    telv::test::typeText(search(), QStringLiteral("12"));
    EXPECT_EQ(current("A_ART_NR"), "12");
    telv::test::typeText(search(), QStringLiteral("0"));
    EXPECT_EQ(current("A_ART_NR"), "120");

    // On the list page 2000 would lead to Bohrhammer. With the edit page in front the window has
    // to stay on 120, the record being edited.
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    search()->clear();
    telv::test::typeText(search(), QStringLiteral("2000"));
    EXPECT_EQ(current("A_ART_NR"), "120") << "the edit page moves nothing";
}

TEST_F(ArticleWindow, ArrowKeysOfTheSearchFieldMoveTheList)
{
    open();
    search()->setFocus();
    QTest::keyClick(search(), Qt::Key_Down);
    EXPECT_EQ(current("A_KURZTEXT"), "Bierbank");
    // Down goes from Bierbank to Bohrhammer and Up comes back, so the same article as before
    // proves both moves.
    QTest::keyClick(search(), Qt::Key_Down);
    QTest::keyClick(search(), Qt::Key_Up);
    EXPECT_EQ(current("A_KURZTEXT"), "Bierbank");
}

TEST_F(ArticleWindow, NewArticlesGetTheNextIdsEmptyOrCopied)
{
    // The settings a new article draws on: the last id, the VAT rate and the unit. The checks
    // after the first PSHNEU find them again as 42, 7,000 and Std.
    PUTSYSDBF(QStringLiteral("S_ART_ID"), 41.0);
    PUTSYSDBF(QStringLiteral("S_N3"), 7.0);
    PUTSYSDBF(QStringLiteral("S_STR7"), QStringLiteral("Std"));
    open();
    telv::test::typeText(search(), QStringLiteral("BOHRH"));
    // No box is expected for this call, and the id still being 41 below shows that no number was
    // used up.
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));  // only on the edit page: no question
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    EXPECT_EQ(settingsId(), 41);

    messages.expectBox(QStringLiteral(" A N L E G E A R T "), kNewQuestion, MessageAnswer::No);
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));
    EXPECT_EQ(settingsId(), 42);
    EXPECT_EQ(window->artikel().A_ART_ID.value(), 42);
    // The field shows three decimals with a comma, while the stored value below reads 7.00.
    EXPECT_EQ(edit("A_MWST")->text(), "7,000");
    EXPECT_EQ(edit("A_EINHEIT")->text(), "Std");
    EXPECT_TRUE(edit("A_ART_NR")->text().isEmpty());
    // These three values are typed without a save command. The next PSHNEU has to write them
    // before it copies, or the new record would lack them.
    edit("A_ART_NR")->setText(QStringLiteral("777"));
    edit("A_KURZTEXT")->setText(QStringLiteral("Stehtisch"));
    edit("A_PREIS")->setText(QStringLiteral("8,5"));

    // The boxes come in this order: first the question, then after Yes the notice that the record
    // was copied.
    messages.expectBox(QStringLiteral(" A N L E G E A R T "), kNewQuestion, MessageAnswer::Yes)
        .expectBox(QStringLiteral("INFO!"), QStringLiteral(" SATZ  KOPIERT \r\n\r\n LEERTASTE DRÜCKEN "));
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));
    EXPECT_EQ(settingsId(), 43);
    const QStringList fields = {"A_ART_ID", "A_ART_NR", "A_KURZTEXT", "A_PREIS", "A_MWST", "A_EINHEIT", "A_BILDER"};
    const std::vector<StoredRecord> articles = storedArticles(fields);
    // Five articles from the fixture, one empty and one copied. Asserted because indexes 5 and 6
    // are read below.
    ASSERT_EQ(articles.size(), 7u);
    const StoredRecord typed{{"A_ART_ID", "42.00"}, {"A_ART_NR", "777"},  {"A_KURZTEXT", "Stehtisch"}, {"A_PREIS", "8.50"},
                             {"A_MWST", "7.00"},    {"A_EINHEIT", "Std"}, {"A_BILDER", ""}};
    // The copy may differ from its source in the id alone. The article number 777 is then stored
    // twice, and only the id tells the two records apart.
    StoredRecord copied = typed;
    copied["A_ART_ID"] = "43.00";
    EXPECT_EQ(articles[5], typed) << "written before the copy";
    EXPECT_EQ(articles[6], copied) << "the copy keeps the article number";
    EXPECT_EQ(window->artikel().A_ART_ID.value(), 43);
}

TEST_F(ArticleWindow, CopyingWithoutArticlesGivesARecordWithItsIdOnly)
{
    {
        // The block ends the life of this table object before the window opens.
        dbMiet_Art articles;
        // Goes back to the top after each deletion instead of stepping on, until no record is
        // left. The assertion also ends the loop when a deletion fails, which could otherwise
        // repeat without end.
        while (articles.GoTop() && !articles.EoF())
            ASSERT_TRUE(articles.DELETE());
    }
    PUTSYSDBF(QStringLiteral("S_ART_ID"), 0.0);
    open();
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    messages.expectBox(QStringLiteral(" A N L E G E A R T "), kNewQuestion, MessageAnswer::Yes)
        .expectBox(QStringLiteral("INFO!"), QStringLiteral(" SATZ  KOPIERT \r\n\r\n LEERTASTE DRÜCKEN "));
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));
    // With no article to copy from, Yes still adds a record. Its id is 0 + 1, the number stays
    // empty and the rate is 0.00.
    EXPECT_EQ(storedArticles({"A_ART_ID", "A_ART_NR", "A_MWST"}),
              (std::vector<StoredRecord>{{{"A_ART_ID", "1.00"}, {"A_ART_NR", ""}, {"A_MWST", "0.00"}}}));
}

TEST_F(ArticleWindow, RateAndUnitArePickedAndACancelKeepsThem)
{
    addRates({16});  // beside the shipped 19 % and 7 %, and the shipped units
    open();
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));  // Anhänger
    EXPECT_TRUE(edit("A_MWST")->isReadOnly());
    EXPECT_TRUE(edit("A_EINHEIT")->isReadOnly());
    // The pick is scripted before the click that opens it. The chosen line reads 7,00 %, while the
    // field shows the same rate as 7,000.
    expectPick(QStringLiteral("7,00 %"), QStringLiteral(" M W S T "));
    window->editPage().control<QPushButton>(QStringLiteral("PSHMWST"))->click();
    EXPECT_EQ(edit("A_MWST")->text(), "7,000");
    // An empty string stands for a cancelled pick. The slot is called directly here and by the
    // button above, so both ways are covered.
    expectPick(QString(), QStringLiteral(" M W S T "));
    window->PSHMWST();
    expectPick(QStringLiteral("Std"), QStringLiteral(" E I N H E I T  "));
    window->editPage().control<QPushButton>(QStringLiteral("PSHEINHEIT"))->click();
    expectPick(QString(), QStringLiteral(" E I N H E I T  "));
    window->PSHEINHEIT();
    // The cancels came after the picks, so 7.00 and Std also prove that a cancel writes nothing
    // over them. Index 4 is Anhänger, stored last.
    EXPECT_EQ(storedArticles({"A_ART_NR", "A_MWST", "A_EINHEIT"})[4],
              (StoredRecord{{"A_ART_NR", "300"}, {"A_MWST", "7.00"}, {"A_EINHEIT", "Std"}}));
}

TEST_F(ArticleWindow, GrossPriceHelperSetsTheNetPriceAndACancelKeepsIt)
{
    // Has to exist for the button to work: without it the button is disabled, as the next test
    // shows.
    telv::test::ScriptedGrossPriceDialog gross;
    open();
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));  // Anhänger, 45.00 at 19 %
    edit("A_AKT_BEST")->setText(QStringLiteral("30"));
    // In each group the first number is the net price the helper returns, followed by what it is
    // given: price, stock and VAT rate. The first call gets 45, 30 and 19 and returns 100. The
    // second gets that 100 as its price and returns 0.
    gross.expect({100.0, 45.0, 30.0, 19.0}).expect({0.0, 100.0, 30.0, 19.0});
    window->editPage().control<QPushButton>(QStringLiteral("PSHBRUTTO"))->click();
    EXPECT_EQ(edit("A_PREIS")->text(), "100,00");
    window->PSHBRUTTO();  // NETTO 0: nothing is written
    EXPECT_EQ(storedArticles({"A_PREIS", "A_AKT_BEST"})[4], (StoredRecord{{"A_PREIS", "100.00"}, {"A_AKT_BEST", "30.00"}}));
}

TEST_F(ArticleWindow, WithoutTheGrossHelperItsButtonIsDisabled)
{
    open();
    EXPECT_FALSE(window->editPage().control<QPushButton>(QStringLiteral("PSHBRUTTO"))->isEnabled());
}

TEST_F(ArticleWindow, StockButtonOfAnArticleWithoutIdOpensNothing)
{
    // The last value is the article id. With 0 there is no id to open the stock for, so the button
    // below brings neither a dialog nor a message.
    addArticles({{"0", "Ohne Kennung", 1, 0}});
    open();
    telv::test::typeText(search(), QStringLiteral("OHNE"));
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    window->editPage().control<QPushButton>(QStringLiteral("PSHBESTAND"))->click();
    EXPECT_TRUE(messages.interactions().empty());
}

TEST_F(ArticleWindow, PrintRequestComparesTheIdAsNineCharacters)
{
    addArticles({{"7", "Sieben", 1, 7}});
    open();
    telv::test::typeText(search(), QStringLiteral("SIEBEN"));
    std::vector<PrintRequest> requests;
    // Keeps a copy of each request, so that it can be examined after the signal has ended.
    QObject::connect(&shell, &WINSHELL::printRequested, &shell,
                     [&requests](const PrintRequest& request, const QString&) { requests.push_back(request); });
    // No print menu is installed in this test, hence the message. The signal is still sent, and
    // the test reads the request from there.
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Das Druckmenü ist in diesem Programmstand noch nicht vorhanden."));
    window->menu().action(14060)->trigger();
    ASSERT_EQ(requests.size(), 1u);
    const PrintRequest& request = requests.front();
    EXPECT_EQ(request.scopeValue(), "MIET_ART");
    EXPECT_EQ(request.orderDigit(), QChar('1'));
    EXPECT_EQ(request.caption({}), "Mietartikel");
    const QStringList expressions = {" str(MIET_ART.A_ART_ID,9,0) = ? ", " ? ", " (str(MIET_ART.A_ART_ID,9,0) = ?)",
                                     "ALLES", " str(MIET_ART.A_ART_ID,9,0) = ? "};
    // Modes count from 1, the list from 0. A mode without an expression would show up as "-"
    // instead of breaking the test.
    for (int mode = 1; mode <= 5; ++mode)
        EXPECT_EQ(request.searchExpression(mode).value_or("-"), expressions.at(mode - 1)) << mode;
    ASSERT_EQ(request.searchParameters().size(), 1u);
    // str(...,9,0) yields nine characters aligned to the right. Id 7 therefore has to be sent as
    // eight blanks and the digit, or the comparison would not match.
    EXPECT_EQ(request.searchParameters().front().asText(), "        7");
    // The x values are placeholders that the request replaces by its own. The order is kept, so
    // the results can be read by index, and the values checked below come in quotes with a blank
    // on either side.
    const QList<std::pair<QString, QString>> own = {{"Bilder_Pfad", "x"}, {"WELT", "x"}, {"cA_ART_NR", "x"}, {"cLEER2", "x"}, {"cFA", "x"}};
    const auto variables = request.variables(own).value_or(QList<std::pair<QString, QString>>());
    ASSERT_EQ(variables.size(), 5);
    EXPECT_EQ(variables[0].second, QStringLiteral(" \"") + pictures() + QStringLiteral("\" "));
    EXPECT_EQ(variables[1].second, " \"WELTEN\" ");
    EXPECT_EQ(variables[4].second, " \"Hallo Welt\" ");
}

TEST_F(ArticleWindow, PrintOpensThePrintSelectionOfTheArticles)
{
    registerPrinting(WindowCommands::standard());
    addArticles({{"7", "Sieben", 1, 7}});
    open();
    telv::test::typeText(search(), QStringLiteral("SIEBEN"));
    window->PSHDRUCKEN();
    // A QPointer turns null once the dialog is destroyed, which the last line of the test relies
    // on.
    QPointer<DTADLGDRUCK> dialog = qobject_cast<DTADLGDRUCK*>(shell.FIRSTCHILD(QStringLiteral("DTADLGDRUCK")));
    // The print menu is set for WINSHELL as a whole, not for this shell. It is taken out before
    // the first assertion, which could leave the test early and let the menu reach later tests.
    WINSHELL::installPrintMenu({});
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Mietartikel"));
    EXPECT_EQ(dialog->cBereich(), QStringLiteral("ARTIKEL"));
    EXPECT_EQ(dialog->grid()->rowCountShown(), 2);
    EXPECT_TRUE(messages.interactions().empty());
    dialog->PSHENDE();
    // PSHENDE leaves the deletion to the event loop, which does not run here. Sending the deferred
    // deletes by hand carries it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(ArticleWindow, DeletingAsksAndTouchesNoOtherTable)
{
    open();
    // Moves from Anhänger to Bierbank, so that there is a record before the deleted one to fall
    // back to.
    window->MENUCOMMAND(QStringLiteral("PSHNEXT"));  // Bierbank
    messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > ??? < löschen?"), MessageAnswer::No);
    window->MENUCOMMAND(QStringLiteral("PSHLOESCHEN"));
    EXPECT_EQ(storedArticles({"A_ART_NR"}).size(), 5u);
    messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > ??? < löschen?"), MessageAnswer::Yes);
    // The same deletion, this time through the menu item, which is enabled because the list page
    // is in front.
    window->menu().action(DataWindow::kDelete)->trigger();
    EXPECT_EQ(storedArticles({"A_ART_NR"}).size(), 4u);
    EXPECT_EQ(current("A_KURZTEXT"), "Anhänger") << "one record back";
}

TEST_F(ArticleWindow, DoubleClickOpensTheArticleOnTheEditPage)
{
    open();
    platform::gui::GridBrowser& grid = *window->listPage().grid();
    // Rows count from 0, so 3 is the fourth short text, Bohrmaschine. The signal is then sent by
    // hand in place of a real double click.
    grid.selectRow(3);
    emit grid.cellDoubleClicked();
    EXPECT_EQ(window->pages().selectedSymbol(), "TABMIETARTIKELEDIT1");
    EXPECT_EQ(edit("A_KURZTEXT")->text(), "Bohrmaschine");
}

TEST_F(ArticleWindow, TheMainMenuOpensOneArticleWindow)
{
    telv::test::ArticlesRegistered registered;
    // A second shell, built after the registration above. The fixture's own shell already existed
    // before it and is not used here.
    WINSHELL main;
    QAction* item = main.menu().actions(QStringLiteral("MIETARTIKEL")).front();
    EXPECT_TRUE(item->isEnabled());
    for (const char* command : {"MENEINHEIT", "MENMWST", "PSHPREISPFLEGE", "PSHMWSTPFLEGE"})
        EXPECT_TRUE(main.menu().actions(QString::fromLatin1(command)).front()->isEnabled()) << command;
    item->trigger();
    ASSERT_EQ(main.COUNTCHILD(QStringLiteral("DTAMIETARTIKEL")), 1);
    // Set up for the second trigger only. The first one has to open the window without a message.
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Nicht mehr als ein Fenster.\r\n.. "));
    item->trigger();
    EXPECT_EQ(main.COUNTCHILD(QStringLiteral("DTAMIETARTIKEL")), 1);
    // The cast rests on the count of 1 asserted above. The count drops to 0 as soon as PSHENDE
    // returns, without any event handling in between.
    static_cast<DTAMIETARTIKEL*>(main.FIRSTCHILD(QStringLiteral("DTAMIETARTIKEL")))->PSHENDE();
    EXPECT_EQ(main.COUNTCHILD(QStringLiteral("DTAMIETARTIKEL")), 0);
}
