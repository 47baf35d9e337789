/*
 * Drives the customer window as a user would, through its menu commands, buttons and keys, and
 * compares the edits with what is stored. The window has a list page and four pages for one
 * customer, all working on the same current record. Typed input stays pending in the edits until a
 * page is left or the window closes, while picked salutations and articles are stored at once.
 * Each test calls open first, since the helpers work on the window it leaves in the fixture. Boxes
 * and dialogs have to be scripted before the action that raises them.
 */
#include "customers/dtakunden.h"
#include "customer_fixture.h"
#include "scripted_pickers.h"

#include "admin/program_folders.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/help_viewer.h"
#include "platform/gui/multi_line_edit.h"
#include "platform/xbase/expression.h"
#include "platform/xbase/raw_record.h"
#include "platform/xbase/record_layout.h"
#include "shell/winshell.h"
#include "util/dlgauswahl.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <fstream>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::CustomerFixture;

namespace {

// Holds the one window under test and the shell it is a child of. current reads the window's own
// table, whereas the storedCustomer calls in the tests show what has been written.
class CustomerWindow : public CustomerFixture {
protected:
    CustomerWindow()
    {
        // Added in an order that matches neither sorting, so a missing order shows up. By last
        // name they run Bauer 00004, Huber 00005, Maier 00001, Schmidt 00002, Zeller 00003; the
        // tests count their moves and rows along this list.
        addCustomers({{"00003", "Zeller", "Anna", "Berlin", "10115"},
                      {"00001", "Maier", "Bernd", "Augsburg", "86150"},
                      {"00005", "Huber", "Clara", "München", "80331"},
                      {"00002", "Schmidt", "Dieter", "Köln", "50667"},
                      {"00004", "Bauer", "Eva", "Dresden", "01067"}});
    }

    DTAKUNDEN* open()
    {
        window = new DTAKUNDEN(&shell);
        shell.showChild(window);
        return window;
    }
    // Trimmed because a character field comes back with the blanks that fill its width.
    QString current(const char* field) const { return window->kunden().FIELDGET(QString::fromLatin1(field)).toText().trimmed(); }
    FieldEdit* edit(const char* page, const char* name) const
    {
        return window->pages().page(QString::fromLatin1(page))->control<FieldEdit>(QString::fromLatin1(name));
    }
    bool itemEnabled(int id) const { return window->menu().action(id)->isEnabled(); }

    WINSHELL shell;
    // Null until open is called; current, edit and itemEnabled use it without a check. After
    // PSHENDE it must no longer be used.
    DTAKUNDEN* window = nullptr;
};

} // namespace

TEST_F(CustomerWindow, OpensSortedByLastNameAscendingOnTheFirstCustomer)
{
    open();
    EXPECT_EQ(window->windowTitle().toStdString(), " K U N D E N V E R W A L T U N G  -  Telv Datensysteme");
    EXPECT_EQ(window->kunden().OrderName(), "K02");
    EXPECT_EQ(current("K_NACHNAME"), "Bauer");
    StandardGrid& grid = *window->listPage().grid();
    // The column is looked up by field name, so the test does not depend on the order of the
    // columns.
    const int lastName = grid.columnOf(QStringLiteral("K_NACHNAME"));
    EXPECT_EQ(grid.arrow(lastName), "5");
    EXPECT_EQ(grid.columnCaption(lastName), "Nachname");
    EXPECT_EQ(grid.cellText(0, lastName), "Bauer");
    EXPECT_EQ(window->listPage().searchLabel()->text(), "Suchwert für Nachname");
    EXPECT_TRUE(window->listPage().searchField()->text().isEmpty());
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DTAKUNDEN")), 1);
    EXPECT_EQ(window->pageNumber(), 1);
    EXPECT_EQ(window->helpTopic(), "Kundenverwaltung");
}

TEST_F(CustomerWindow, EachPageEnablesItsRecordItems)
{
    open();
    // Which record items a page allows. Moving and deleting belong to the list, creating to the
    // master-data page, and the other pages allow none of them.
    struct Case {
        int page;
        bool navigate, create, remove;
        const char* topic;
    };
    // Page 1 comes last on purpose: the items disabled on the pages before have to be enabled
    // again on the way back to the list. Pages 4 and 5 have no help topic of their own and report
    // the window's.
    for (const Case& c : {Case{2, false, true, false, "KundenGrunddaten"}, Case{3, false, false, false, "Kundenartikel"},
                          Case{4, false, false, false, "Kundenverwaltung"}, Case{5, false, false, false, "Kundenverwaltung"},
                          Case{1, true, false, true, "Kundenverwaltung"}}) {
        window->MENUCOMMAND(QStringLiteral("PSHTAB%1").arg(c.page));
        SCOPED_TRACE(c.page);
        EXPECT_EQ(window->pageNumber(), c.page);
        for (int id : {DataWindow::kTop, DataWindow::kBack, DataWindow::kNext, DataWindow::kEnd})
            EXPECT_EQ(itemEnabled(id), c.navigate);
        EXPECT_EQ(itemEnabled(DataWindow::kNew), c.create);
        EXPECT_EQ(itemEnabled(DataWindow::kDelete), c.remove);
        // Items and toolbar buttons are separate actions, so the button's state is checked as
        // well. Only PSHNEU is compared.
        for (QAction* tool : window->findChild<QToolBar*>()->actions()) {
            if (tool->objectName() == QLatin1String("PSHNEU")) {
                EXPECT_EQ(tool->isEnabled(), c.create) << "the toolbar button follows its item";
            }
        }
        EXPECT_TRUE(itemEnabled(14060)) << "printing from every page";
        EXPECT_EQ(window->helpTopic().toStdString(), c.topic);
    }
}

TEST_F(CustomerWindow, TabsBeyondTheFifthSayThereAreOnlyFive)
{
    open();
    // Leaves the opening page first; otherwise a wrong jump back to the list could not be told
    // from staying put.
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    for (const char* command : {"PSHTAB6", "PSHTAB8", "PSHTAB09"}) {
        messages.expectBox(QString(), QStringLiteral("Es gibt nur 5 Laschen!\r\nIn menData_vo ist ein Fehler..."));
        window->menu().actions(QString::fromLatin1(command)).front()->trigger();
    }
    // selected counts from 0, so 1 is the second page, the one pageNumber would call 2.
    EXPECT_EQ(window->pages().selected(), 1);
    window->menu().action(14067)->trigger();  // "Lasche &5"
    EXPECT_EQ(window->pages().selectedSymbol(), "TABKUNRECHTEXT");
}

TEST_F(CustomerWindow, MovesThroughTheListAndBeepsAtEitherEnd)
{
    open();
    window->MENUCOMMAND(QStringLiteral("PSHEND"));
    EXPECT_EQ(current("K_NACHNAME"), "Zeller");
    // Going on from the last customer is allowed once and leaves the table past the end, with no
    // record for the edits to show.
    window->MENUCOMMAND(QStringLiteral("PSHNEXT"));
    EXPECT_TRUE(window->kunden().EoF());
    EXPECT_FALSE(edit("TABKUNDEDATEN1", "K_NACHNAME")->isEnabled()) << "no customer to edit past the end";
    window->MENUCOMMAND(QStringLiteral("PSHNEXT"));  // the end tones, no move
    EXPECT_TRUE(window->kunden().EoF());
    window->MENUCOMMAND(QStringLiteral("PSHTOP"));
    EXPECT_EQ(current("K_NACHNAME"), "Bauer");
    window->MENUCOMMAND(QStringLiteral("PSHNEXT"));
    EXPECT_EQ(current("K_NACHNAME"), "Huber");
    EXPECT_EQ(window->listPage().grid()->currentIndex().row(), 1);
    // From Huber the first step back reaches Bauer. The second finds nothing before it and sets
    // BoF, but Bauer stays current, unlike at the other end, where no customer is.
    window->MENUCOMMAND(QStringLiteral("PSHRUECK"));
    window->MENUCOMMAND(QStringLiteral("PSHRUECK"));
    EXPECT_TRUE(window->kunden().BoF());
    EXPECT_EQ(current("K_NACHNAME"), "Bauer");

    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    // The command is sent directly, past the disabled menu item, so the window itself has to
    // ignore it.
    window->MENUCOMMAND(QStringLiteral("PSHNEXT"));  // disabled on the master-data page
    EXPECT_EQ(current("K_NACHNAME"), "Bauer");
}

TEST_F(CustomerWindow, DeletingAsksTwiceAndNoKeepsTheCustomer)
{
    open();
    window->MENUCOMMAND(QStringLiteral("PSHNEXT"));  // Huber
    const QString notice = QStringLiteral("Rechnungen des Kunden haben bei Löschung keine\r\nGrunddaten mehr.");
    // The notice comes first and has nothing to decide; only the answer to the second box counts.
    // The question names the current customer by last name.
    messages.expectBox(QStringLiteral("ACHTUNG!"), notice)
        .expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > Huber < löschen?"),
                   MessageAnswer::No);
    window->MENUCOMMAND(QStringLiteral("PSHLOESCHEN"));
    EXPECT_EQ(storedNumbers().size(), 5);

    messages.expectBox(QStringLiteral("ACHTUNG!"), notice)
        .expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > Huber < löschen?"),
                   MessageAnswer::Yes);
    // This time through the menu item, which has to lead to the same two boxes as the command.
    window->menu().action(DataWindow::kDelete)->trigger();
    // The numbers come in the order the customers were added, so the list is the one from the
    // constructor without 00005.
    EXPECT_EQ(storedNumbers(), QStringList({"00003", "00001", "00002", "00004"}));
    EXPECT_EQ(current("K_NACHNAME"), "Bauer") << "one record back";
    EXPECT_EQ(window->listPage().grid()->rowCountShown(), 4);

    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    window->MENUCOMMAND(QStringLiteral("PSHLOESCHEN"));  // only on the list page: no box
}

// The search texts hold a question mark where the number belongs, and the number travels beside
// them as a parameter. The test first checks the request's texts and then compiles one of them to
// see that it really selects the customer.
TEST_F(CustomerWindow, PrintRequestOfTheCurrentCustomerCarriesItsNumberAsAValue)
{
    open();
    window->MENUCOMMAND(QStringLiteral("PSHNEXT"));  // Huber, 00005
    std::vector<PrintRequest> requests;
    // The request is caught from the shell's signal, which is sent although the box then says that
    // there is no print menu.
    QObject::connect(&shell, &WINSHELL::printRequested, &shell,
                     [&requests](const PrintRequest& request, const QString& kind) {
                         requests.push_back(request);
                         EXPECT_TRUE(kind.isEmpty());
                     });
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Das Druckmenü ist in diesem Programmstand noch nicht vorhanden."));
    window->menu().action(14060)->trigger();
    ASSERT_EQ(requests.size(), 1u);
    const PrintRequest& request = requests.front();
    EXPECT_EQ(request.orderDigit(), QChar('1'));
    EXPECT_EQ(request.scopeValue(), "KUNDE");
    EXPECT_EQ(request.caption({}), "Kundendrucke");
    const QStringList search = {" KUNDEN.K_NUMMER = ? ", " ? ", " (KUNDEN.K_NUMMER = ?)", "ALLES", " KUNDEN.K_NUMMER = ? "};
    // Modes count from 1, the list from 0. A mode without an expression would show up as "-".
    for (int mode = 1; mode <= 5; ++mode)
        EXPECT_EQ(request.searchExpression(mode).value_or("-"), search.at(mode - 1)) << mode;
    ASSERT_EQ(request.searchParameters().size(), 1u);
    EXPECT_EQ(request.searchParameters().front().asText(), "00005");
    // The filter compares the field with the value, whatever the value holds.
    platform::xbase::RecordLayout customers("KUNDEN");
    // A layout with just the one field the filter names, five characters wide like the customer
    // number.
    customers.addField("K_NUMMER", 'C', 5);
    auto filter = platform::xbase::Expression::compile(search.at(0).toStdString(), customers, request.searchParameters());
    ASSERT_TRUE(filter.ok()) << filter.error().message;
    platform::xbase::RawRecord record;
    // A raw record starts with its deletion mark, here a blank for not deleted, followed by the
    // five characters of the number. So " 00005" passes and " 00050" does not.
    for (const auto& [bytes, passes] : {std::pair{" 00005", true}, std::pair{" 00050", false}}) {
        record.set(bytes, 1);
        const auto result = filter->evaluateLogic(record);
        ASSERT_TRUE(result.ok()) << bytes;
        EXPECT_EQ(*result, passes) << bytes;
    }
    // Each name goes in with the value "x" and has to come back in the same place with the
    // request's own value, so the request's values win over the caller's.
    const QList<std::pair<QString, QString>> own = {{"cName", "x"}, {"cHallo", "x"}, {"cLEER", "x"}, {"cLEER2", "x"}, {"cFA", "x"}};
    const QList<std::pair<QString, QString>> expected = {{"cName", " \"TEST\" "},
                                                          {"cHallo", " \"Hallo Welt\" "},
                                                          {"cLEER", " \"Hallo Welt\" "},
                                                          {"cLEER2", " \"Hallo Welt\" "},
                                                          {"cFA", " \"Telv-Zezedazo\" "}};
    EXPECT_EQ(request.variables(own).value_or(QList<std::pair<QString, QString>>()), expected);
    EXPECT_EQ(request.dataFolder("DBF"), "DBF");
}

TEST_F(CustomerWindow, WhatIsTypedOnThePagesIsWrittenWhenThePageIsLeftAndAtClosing)
{
    open();
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));  // Bauer, 00004
    edit("TABKUNDEDATEN1", "K_STRASSE")->setText(QStringLiteral("Hauptstraße 1"));
    // Typed key by key, as the conversion to capitals is part of what is tested.
    QTest::keyClicks(edit("TABKUNDEDATEN1", "K_LAND"), "de");
    EXPECT_EQ(edit("TABKUNDEDATEN1", "K_LAND")->text(), "DE");
    // The edit still holds 01067, and typed keys would be added to it. Of the seven keys the
    // letter is refused, and the six digits left just fill the field.
    edit("TABKUNDEDATEN1", "K_PLZ")->clear();
    QTest::keyClicks(edit("TABKUNDEDATEN1", "K_PLZ"), "01a0677");
    EXPECT_EQ(edit("TABKUNDEDATEN1", "K_PLZ")->text(), "010677") << "digits only, six at most";
    EXPECT_TRUE(storedCustomer("00004", {"K_STRASSE"}).value("K_STRASSE").isEmpty()) << "pending until the page is left";

    window->MENUCOMMAND(QStringLiteral("PSHTAB3"));
    EXPECT_EQ(storedCustomer("00004", {"K_STRASSE", "K_LAND", "K_PLZ"}),
              (telv::test::StoredRecord{{"K_NUMMER", "00004"}, {"K_STRASSE", "Hauptstraße 1"}, {"K_LAND", "DE"}, {"K_PLZ", "010677"}}));

    // Typed with a decimal comma; the number is stored with a point and two decimals, so "12,5"
    // becomes 12.50.
    edit("TABKUNDARTIKEL", "K_3_ART_PR")->setText(QStringLiteral("12,5"));
    auto* remark = window->pages().page(QStringLiteral("TABKUNRECHTEXT"))->control<platform::gui::MultiLineEdit>(QStringLiteral("K_RECHTEXT"));
    remark->setFocus();
    // Ten keys more than the text may hold: the surplus is refused while typing, so the stored
    // text needs no cutting.
    QTest::keyClicks(remark, QString(160, QLatin1Char('x')));
    EXPECT_EQ(remark->value().size(), 150) << "the special invoice text holds 150 characters";
    // Closing has to save by itself here, for no page has been left since the price and the text
    // were entered.
    window->PSHENDE();
    EXPECT_EQ(storedCustomer("00004", {"K_3_ART_PR"}).value("K_3_ART_PR"), "12.50");
    EXPECT_EQ(storedCustomer("00004", {"K_RECHTEXT"}).value("K_RECHTEXT"), QString(150, QLatin1Char('x')));
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DTAKUNDEN")), 0);
}

TEST_F(CustomerWindow, ACustomerLockedElsewhereKeepsTheEditsWhenTheUserGivesUp)
{
    open();
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    edit("TABKUNDEDATEN1", "K_ORT")->setText(QStringLiteral("Pirna"));
    // A table object of its own, so its lock conflicts with the window's. In K02 the first record
    // is Bauer, the customer the window has opened on.
    dbkunden other;  // another station edits the same customer
    other.SETORDER(QStringLiteral("K02"));
    ASSERT_TRUE(other.GoTop() && other.RLOCK());
    // The save asks whether to try again; No ends the attempts, and the record and the input both
    // stay as they are.
    messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                       MessageAnswer::No);
    window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    EXPECT_EQ(storedCustomer("00004", {"K_ORT"}).value("K_ORT"), "Dresden");
    EXPECT_EQ(edit("TABKUNDEDATEN1", "K_ORT")->text(), "Pirna") << "still pending";
    // With the lock gone, the next page command saves the pending "Pirna" without its being typed
    // again.
    other.UNlock();
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    EXPECT_EQ(storedCustomer("00004", {"K_ORT"}).value("K_ORT"), "Pirna");
}

TEST_F(CustomerWindow, SpecialPricesComeFromTheArticlePicker)
{
    // Has to exist before the window opens, because a window without articles disables the special
    // price buttons.
    telv::test::ScriptedArticlePicker articles;
    open();
    window->MENUCOMMAND(QStringLiteral("PSHTAB3"));
    auto* page = window->pages().page(QStringLiteral("TABKUNDARTIKEL"));
    // One entry per click. The first value tells whether the picker was cancelled, followed by the
    // article's number, text and price. The numbers 31 to 33 go with the buttons PSHP1 to PSHP3,
    // and the last text is the article number the slot holds at that moment, filled to ten
    // characters: blank at first, "A-100" when PSHP1 is clicked again.
    articles.expect({false, "A-100", "Bohrhammer gross", 49.9, 31, QString(10, QLatin1Char(' '))})
        .expect({false, "A-100", "Bohrhammer gross", 49.9, 32, QString(10, QLatin1Char(' '))})
        .expect({true, {}, {}, 0, 33, QString(10, QLatin1Char(' '))})
        .expect({false, {}, {}, 0, 31, QStringLiteral("A-100     ")});
    page->control<QPushButton>(QStringLiteral("PSHP1"))->click();
    page->control<QPushButton>(QStringLiteral("PSHP2"))->click();
    page->control<QPushButton>(QStringLiteral("PSHP3"))->click();
    const QStringList fields = {"K_1_ART_NR", "K_1_ART_KU", "K_1_ART_PR", "K_2_ART_NR", "K_2_ART_KU", "K_2_ART_PR", "K_3_ART_NR"};
    // Stored without leaving the page. The text is cut to the width of its field, which differs
    // between slots: "Bohrhammer gross" has 16 characters, slot 1 keeps 15 and slot 2 only 5. The
    // cancelled third pick leaves its slot empty.
    EXPECT_EQ(storedCustomer("00004", fields),
              (telv::test::StoredRecord{{"K_NUMMER", "00004"}, {"K_1_ART_NR", "A-100"}, {"K_1_ART_KU", "Bohrhammer gros"},
                                        {"K_1_ART_PR", "49.90"}, {"K_2_ART_NR", "A-100"}, {"K_2_ART_KU", "Bohrh"},
                                        {"K_2_ART_PR", "49.90"}, {"K_3_ART_NR", ""}}));
    EXPECT_EQ(page->control<FieldEdit>(QStringLiteral("K_2_ART_KU"))->text(), "Bohrh");
    // The edit shows the price with a comma, the stored value has a point.
    EXPECT_EQ(page->control<FieldEdit>(QStringLiteral("K_1_ART_PR"))->text(), "49,90");

    // Not cancelled, but without an article: that is how an empty choice differs from a cancel,
    // and it sets the number to blank and the price to 0.
    page->control<QPushButton>(QStringLiteral("PSHP1"))->click();  // "Übergabe Leer" clears the slot
    EXPECT_EQ(storedCustomer("00004", {"K_1_ART_NR", "K_1_ART_PR"}),
              (telv::test::StoredRecord{{"K_NUMMER", "00004"}, {"K_1_ART_NR", ""}, {"K_1_ART_PR", "0.00"}}));
}

// This test makes no scripted article picker, and that alone disables the button.
TEST_F(CustomerWindow, WithoutArticlesTheSpecialPriceButtonsAreDisabled)
{
    open();
    EXPECT_FALSE(window->pages().page(QStringLiteral("TABKUNDARTIKEL"))->control<QPushButton>(QStringLiteral("PSHP4"))->isEnabled());
}

TEST_F(CustomerWindow, SalutationIsPickedAndACancelKeepsIt)
{
    open();  // the folder ships "Herr", "Frau" and "Firma"
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [](dlgauswahl& dialog) {
        EXPECT_EQ(dialog.windowTitle(), " A N R E D E ");
        auto* list = dialog.findChild<platform::gui::ListBox*>(QStringLiteral("LSTAW1"));
        // An ASSERT, because the next line reads the first entry and must not do so in an empty
        // list.
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(0)->text().trimmed(), "Firma") << "sorted";
        list->setCurrentRow(1);
        dialog.pshOK();
    });
    window->pages().page(QStringLiteral("TABKUNDEDATEN1"))->control<QPushButton>(QStringLiteral("PSHANREDE"))->click();
    // The choice is in the record as soon as the dialog closes, with no page change in between.
    EXPECT_EQ(storedCustomer("00004", {"K_ANREDE"}).value("K_ANREDE"), "Frau");
    EXPECT_EQ(edit("TABKUNDEDATEN1", "K_ANREDE")->text(), "Frau");

    // The cancelled dialog must neither clear the salutation nor store another; "Frau" stays from
    // the first pick.
    messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [](dlgauswahl& dialog) { dialog.pshAbbruch(); });
    window->PSHANREDE();
    EXPECT_EQ(storedCustomer("00004", {"K_ANREDE"}).value("K_ANREDE"), "Frau");
}

TEST_F(CustomerWindow, KeysOfTheSearchFieldMoveTheListAndEnterDoesNothing)
{
    open();
    FieldEdit* search = window->listPage().searchField();
    // The keys go to the search field, which keeps the focus and passes the moves on to the list.
    // Two steps down lead from Bauer over Huber to Maier, and with five customers one page down
    // already reaches the last.
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_EQ(current("K_NACHNAME"), "Maier");
    QTest::keyClick(search, Qt::Key_Up);
    EXPECT_EQ(current("K_NACHNAME"), "Huber");
    QTest::keyClick(search, Qt::Key_PageDown);
    EXPECT_EQ(current("K_NACHNAME"), "Zeller");
    // Neither key may close the window, change the page or move the record.
    QTest::keyClick(search, Qt::Key_Return);
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DTAKUNDEN")), 1);
    EXPECT_EQ(window->pageNumber(), 1);
    EXPECT_EQ(current("K_NACHNAME"), "Zeller");
}

TEST_F(CustomerWindow, DoubleClickOpensTheMasterDataOfThatCustomer)
{
    open();
    StandardGrid& grid = *window->listPage().grid();
    // Rows count from 0 in last-name order, so row 2 is Maier. The signal is sent by hand in place
    // of a real double click.
    grid.selectRow(2);
    emit grid.cellDoubleClicked();
    EXPECT_EQ(window->pages().selectedSymbol(), "TABKUNDEDATEN1");
    EXPECT_EQ(edit("TABKUNDEDATEN1", "K_NACHNAME")->text(), "Maier");
    EXPECT_EQ(edit("TABKUNDEDATEN1", "K_NUMMER")->text(), "00001");
}

TEST_F(CustomerWindow, TheMainMenuOpensOneCustomerWindow)
{
    telv::test::CustomersRegistered registered;
    // A shell of its own, constructed after the registration. The fixture's shell is older than it
    // and so could not have taken it into account.
    WINSHELL main;
    QAction* item = main.menu().actions(QStringLiteral("KUNDENVERWALTUNG")).front();
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(main.menu().actions(QStringLiteral("SYSANREDE")).front()->isEnabled());
    item->trigger();
    ASSERT_EQ(main.COUNTCHILD(QStringLiteral("DTAKUNDEN")), 1);
    // The second trigger must find the open window and refuse, leaving the count at 1.
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Nicht mehr als ein Fenster.\r\n.. "));
    item->trigger();
    EXPECT_EQ(main.COUNTCHILD(QStringLiteral("DTAKUNDEN")), 1);
    // The cast relies on the lookup by name: a child found as DTAKUNDEN is one. Once it is closed,
    // the item opens a window again.
    static_cast<DTAKUNDEN*>(main.FIRSTCHILD(QStringLiteral("DTAKUNDEN")))->PSHENDE();
    EXPECT_EQ(main.COUNTCHILD(QStringLiteral("DTAKUNDEN")), 0);
    item->trigger();
    EXPECT_EQ(main.COUNTCHILD(QStringLiteral("DTAKUNDEN")), 1);
    static_cast<DTAKUNDEN*>(main.FIRSTCHILD(QStringLiteral("DTAKUNDEN")))->PSHENDE();
}

TEST_F(CustomerWindow, HelpOpensThePageOfTheSelectedPagesTopic)
{
    const std::filesystem::path help = std::filesystem::path(programFolder()) / "hilfe";
    // Removes what an earlier run may have left, so that the first call really finds no help.
    std::filesystem::remove_all(help);
    open();
    messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Keine Hilfe vorhanden.\r\n.. "));
    window->menu().action(14073)->trigger();

    std::filesystem::create_directories(help);
    // The unnamed stream is destroyed at the end of the statement, which writes and closes the
    // file before the viewer looks for it.
    std::ofstream(help / "KundenGrunddaten.html") << "<html></html>";
    std::ofstream(help / "index.html") << "<html></html>";
    // The file is found by the page's topic: page 2 has the topic "KundenGrunddaten" and so opens
    // KundenGrunddaten.html. Page 3 has the topic "Kundenartikel", for which no file was made, and
    // falls back on index.html.
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    window->menu().action(14073)->trigger();
    // Stops here if no viewer was opened, as the lines below use it without asking again.
    ASSERT_NE(platform::gui::HelpViewer::of(window), nullptr);
    EXPECT_EQ(platform::gui::HelpViewer::of(window)->page(), QString::fromStdString((help / "KundenGrunddaten.html").string()));
    window->MENUCOMMAND(QStringLiteral("PSHTAB3"));  // no page of its own: the contents
    window->PSHHILFE();
    EXPECT_EQ(platform::gui::HelpViewer::of(window)->page(), QString::fromStdString((help / "index.html").string()));
    // The folder lies with the program, not with this test's data, so it is removed again for the
    // tests that follow.
    std::filesystem::remove_all(help);
}
