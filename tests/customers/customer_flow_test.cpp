// A user's day with the customers on a fresh data folder, through the main window: a salutation,
// two new customers with every page, special prices, a search, a print request, a deletion. The
// tables are read back after each step.
#include "customers/dlgdtaanrede.h"
#include "customers/dtakunden.h"
#include "customer_fixture.h"
#include "scripted_pickers.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/list_box.h"
#include "platform/gui/multi_line_edit.h"
#include "shell/winshell.h"
#include "util/dlgauswahl.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::CustomerFixture;
using telv::test::expectNumberQuestion;
using telv::test::StoredRecord;

namespace {

class CustomerFlow : public CustomerFixture {
protected:
    // Key presses are sent to the focus widget, and Qt reports one just while a window of the
    // application is active. Hence the wait before any test step.
    CustomerFlow()
    {
        shell.show();
        shell.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shell));
    }

    // Selecting the old content makes the first typed character replace it. The field is not left
    // afterwards, so the last value typed may still be unsaved until a later step moves on.
    // `window` must be set first.
    void type(const char* page, const char* field, const QString& text)
    {
        auto* edit = window->pages().page(QString::fromLatin1(page))->control<FieldEdit>(QString::fromLatin1(field));
        edit->setFocus();
        edit->selectAll();
        telv::test::typeText(edit, text);
    }
    // The answer is queued before the click because the click opens the list. `row` counts from 0
    // in the list as displayed, not in record order.
    void pickSalutation(int row)
    {
        messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [row](dlgauswahl& list) {
            list.findChild<platform::gui::ListBox*>(QStringLiteral("LSTAW1"))->setCurrentRow(row);
            list.pshOK();
        });
        window->pages().page(QStringLiteral("TABKUNDEDATEN1"))->control<QPushButton>(QStringLiteral("PSHANREDE"))->click();
    }
    // A key pressed where the focus is, as the user presses it.
    void key(QKeySequence keys)
    {
        // Without a focus widget the keys go to the customer window, so a shortcut still has a
        // receiver.
        QWidget* focus = QApplication::focusWidget();
        QTest::keySequence(focus ? focus : window, keys);
    }

    // The order of these members matters: the article picker script and the customer commands have
    // to be in place before the shell is constructed. `window` stays null until the test has
    // opened it from the menu.
    telv::test::ScriptedArticlePicker articles;
    telv::test::CustomersRegistered registered;
    WINSHELL shell;
    DTAKUNDEN* window = nullptr;
};

} // namespace

// The steps build on one another: customer 00001 is created, filled page by page, found again and
// finally deleted, so an early failure usually brings later ones with it. Most table checks follow
// a change of page or a button click, since that is what gets typed values written.
TEST_F(CustomerFlow, KeepingCustomersFromSalutationsToDeletion)
{
    // A salutation typed into the grid beside the shipped ones.
    messages.expectDialog<DLGDTAANREDE>(QStringLiteral("dtaAnrede_VO"), [](DLGDTAANREDE& dialog) {
        // The loop has a single pair at present. A further salutation needs another pair here and
        // another record in the expected list below.
        for (const auto& [salutation, letter] : {std::pair{"Familie", "Sehr geehrte Familie"}}) {
            dialog.control<QPushButton>(QStringLiteral("PSHNEU"))->click();
            QAbstractItemModel& rows = *dialog.grid()->model();
            const int row = dialog.grid()->currentIndex().row();
            rows.setData(rows.index(row, 0), QString::fromUtf8(salutation), Qt::EditRole);
            rows.setData(rows.index(row, 1), QString::fromUtf8(letter), Qt::EditRole);
        }
        dialog.control<QPushButton>(QStringLiteral("PSHOK"))->click();
    });
    shell.runCommand(QStringLiteral("SYSANREDE"));
    // The new salutation comes last because the records are read in record order. The selection
    // list used later is sorted instead, so the same entries have other positions there.
    EXPECT_EQ(stored(QStringLiteral("Anrede.dbf"), {"A_ANREDE", "A_ANBRIEF"}),
              (std::vector<StoredRecord>{{{"A_ANREDE", "Herr"}, {"A_ANBRIEF", "Sehr geehrter Herr"}},
                                         {{"A_ANREDE", "Frau"}, {"A_ANBRIEF", "Sehr geehrte Frau"}},
                                         {{"A_ANREDE", "Firma"}, {"A_ANBRIEF", "Sehr geehrte Damen und Herren"}},
                                         {{"A_ANREDE", "Familie"}, {"A_ANBRIEF", "Sehr geehrte Familie"}}}));

    // The customer window on an empty table.
    shell.menu().actions(QStringLiteral("KUNDENVERWALTUNG")).front()->trigger();
    // The cast leaves a null pointer null, so the ASSERT below still catches a window that failed
    // to open.
    window = static_cast<DTAKUNDEN*>(shell.FIRSTCHILD(QStringLiteral("DTAKUNDEN")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->listPage().grid()->rowCountShown(), 0);

    // F2, Ctrl+N: the first customer with the proposed number, then its master data.
    key(QKeySequence(Qt::Key_F2));
    EXPECT_EQ(window->pages().selectedSymbol(), "TABKUNDEDATEN1");
    // The dialog proposes and accepts the plain "1", while the table holds the number padded to
    // five digits, "00001".
    expectNumberQuestion(messages, QStringLiteral("1"), QStringLiteral("1"));
    key(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(storedNumbers(), QStringList({"00001"}));
    type("TABKUNDEDATEN1", "K_NACHNAME", QStringLiteral("Müller"));
    type("TABKUNDEDATEN1", "K_VORNAME", QStringLiteral("Jürgen"));
    type("TABKUNDEDATEN1", "K_STRASSE", QStringLiteral("Lindenstraße 5"));
    // The lower-case letter is typed on purpose: the stored country is expected as "D".
    type("TABKUNDEDATEN1", "K_LAND", QStringLiteral("d"));
    type("TABKUNDEDATEN1", "K_PLZ", QStringLiteral("80331"));
    type("TABKUNDEDATEN1", "K_ORT", QStringLiteral("München"));
    // This field is still being edited when the salutation button is clicked. Finding the address
    // in the table therefore shows that the click wrote the pending input first.
    type("TABKUNDEDATEN1", "K_TELIMF", QStringLiteral("mueller@example.de"));
    pickSalutation(2);  // sorted: "Familie", "Firma", "Frau", "Herr"
    EXPECT_EQ(storedCustomer("00001", {"K_ANREDE", "K_NACHNAME", "K_VORNAME", "K_STRASSE", "K_LAND", "K_PLZ", "K_ORT", "K_TELIMF"}),
              (StoredRecord{{"K_NUMMER", "00001"}, {"K_ANREDE", "Frau"}, {"K_NACHNAME", "Müller"}, {"K_VORNAME", "Jürgen"},
                            {"K_STRASSE", "Lindenstraße 5"}, {"K_LAND", "D"}, {"K_PLZ", "80331"}, {"K_ORT", "München"},
                            {"K_TELIMF", "mueller@example.de"}}))
        << "written before the salutation was picked";
    // Position 3 is "Herr" in the sorted list, and picking again has to replace the "Frau" stored
    // before.
    pickSalutation(3);
    EXPECT_EQ(storedCustomer("00001", {"K_ANREDE"}).value("K_ANREDE"), "Herr");

    // F3: special prices in all five slots, one overtyped.
    key(QKeySequence(Qt::Key_F3));
    // Slot n receives article ART-n at ten times n, so slot 5 is expected at 50.00. The article
    // has to be queued before the button is clicked, because the click asks the picker for it.
    for (int slot = 1; slot <= 5; ++slot) {
        articles.expect({false, QStringLiteral("ART-%1").arg(slot), QStringLiteral("Artikel Nummer %1").arg(slot), 10.0 * slot,
                         30u + std::uint32_t(slot), QString(10, QLatin1Char(' '))});
        window->pages().page(QStringLiteral("TABKUNDARTIKEL"))->control<QPushButton>(QStringLiteral("PSHP%1").arg(slot))->click();
    }
    // Slot 4 was filled with 40.00 by the loop. Typing with a decimal comma replaces that, and the
    // stored value reads "37.50".
    type("TABKUNDARTIKEL", "K_4_ART_PR", QStringLiteral("37,5"));
    // Moving on to the next page writes the price just typed, so the table can be read straight
    // after.
    key(QKeySequence(Qt::Key_F4));
    // The names show how differently the slots shorten a text: from "Artikel Nummer 1" slot 1
    // keeps "Artikel Nummer", while slot 2 keeps just "Artik". A trailing blank would not show,
    // since reading back removes it.
    const StoredRecord prices = storedCustomer("00001", {"K_1_ART_NR", "K_1_ART_KU", "K_2_ART_KU", "K_4_ART_PR", "K_5_ART_NR", "K_5_ART_PR"});
    EXPECT_EQ(prices, (StoredRecord{{"K_NUMMER", "00001"}, {"K_1_ART_NR", "ART-1"}, {"K_1_ART_KU", "Artikel Nummer"},
                                    {"K_2_ART_KU", "Artik"}, {"K_4_ART_PR", "37.50"}, {"K_5_ART_NR", "ART-5"},
                                    {"K_5_ART_PR", "50.00"}}));

    // F4 and F5: the remark and the special invoice text, with line breaks.
    auto* remark = window->pages().page(QStringLiteral("TABKUNDENBERKUNG"))->control<platform::gui::MultiLineEdit>(QStringLiteral("K_BEMERK"));
    remark->setFocus();
    QTest::keyClicks(remark, QStringLiteral("Stammkunde"));
    // The Return key has to end up as "\r\n" in the stored remark, which the check after F1
    // compares literally.
    QTest::keyClick(remark, Qt::Key_Return);
    QTest::keyClicks(remark, QStringLiteral("zahlt bar"));
    key(QKeySequence(Qt::Key_F5));
    auto* text = window->pages().page(QStringLiteral("TABKUNRECHTEXT"))->control<platform::gui::MultiLineEdit>(QStringLiteral("K_RECHTEXT"));
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("Skonto 2 % bei Zahlung in 8 Tagen"));
    key(QKeySequence(Qt::Key_F1));
    EXPECT_EQ(storedCustomer("00001", {"K_BEMERK", "K_RECHTEXT"}),
              (StoredRecord{{"K_NUMMER", "00001"}, {"K_BEMERK", "Stammkunde\r\nzahlt bar"},
                            {"K_RECHTEXT", "Skonto 2 % bei Zahlung in 8 Tagen"}}));

    // A second customer, found again by typing in the list.
    key(QKeySequence(Qt::Key_F2));
    // With 00001 as the highest number in the table, the proposal is 1 + 1 = 2.
    expectNumberQuestion(messages, QStringLiteral("2"), QStringLiteral("2"));
    key(QKeySequence(Qt::CTRL | Qt::Key_N));
    type("TABKUNDEDATEN1", "K_NACHNAME", QStringLiteral("Abel"));
    key(QKeySequence(Qt::Key_F1));
    EXPECT_EQ(storedNumbers(), QStringList({"00001", "00002"}));
    EXPECT_EQ(storedCustomer("00002", {"K_NACHNAME"}).value("K_NACHNAME"), "Abel");
    ASSERT_EQ(window->listPage().grid()->rowCountShown(), 2);
    // The typed text is in lower case and has an umlaut, and must still lead from the list to
    // "Müller". The check reads the window's own table object, so the record itself has to move,
    // not just the grid.
    telv::test::typeText(window->listPage().searchField(), QStringLiteral("mü"));
    EXPECT_EQ(window->kunden().K_NUMMER.value(), "00001");

    // Its print request, then its deletion.
    QString printed;
    // The lambda writes into a local variable of this test, so no print request may be sent once
    // the test body has ended.
    QObject::connect(&shell, &WINSHELL::printRequested, &shell,
                     [&printed](const PrintRequest& request, const QString&) { printed = request.searchParameters().front().asText().c_str(); });
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Das Druckmenü ist in diesem Programmstand noch nicht vorhanden."));
    key(QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(printed, "00001");
    // The boxes are queued in the order they appear: first the warning about invoices, then the
    // question naming the customer. Only the Yes to the second leads to the deletion.
    messages.expectBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Rechnungen des Kunden haben bei Löschung keine\r\nGrunddaten mehr."))
        .expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > Müller < löschen?"), MessageAnswer::Yes);
    // The customer deleted is the one the search stopped at, 00001, which is why 00002 remains.
    window->menu().action(DataWindow::kDelete)->trigger();
    EXPECT_EQ(storedNumbers(), QStringList({"00002"}));

    // Closing: the main window may close again.
    window->control<QPushButton>(QStringLiteral("PSHENDE"))->click();
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DTAKUNDEN")), 0);
}
