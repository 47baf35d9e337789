/*
 * Checks how customer numbers are proposed, refused and written, through the window, through
 * NEUE_KUNDEN_NUMMER and directly on dbkunden. Each attempt runs from the proposal through the
 * typed answer to the write, and a taken number leads to an INFO box and a new question. The
 * scripted questions and boxes have to be queued in that order before the action starts. Results
 * are read from the table in record order, which is not necessarily number order.
 */
#include "customers/customer_numbers.h"
#include "customers/dtakunden.h"
#include "customer_fixture.h"

#include "platform/gui/field_edit.h"
#include "shell/winshell.h"
#include "util/dlgstring.h"

#include <QPushButton>

using telv::test::CustomerFixture;
using telv::test::expectNumberQuestion;

namespace {

class CustomerNumbersTest : public CustomerFixture {
protected:
    // The tests add their customers before calling this, so the window opens on a filled table.
    // PSHTAB2 then brings the master data page forward.
    DTAKUNDEN& openOnMasterData()
    {
        window = new DTAKUNDEN(&shell);
        shell.showChild(window);
        window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
        return *window;
    }
    void addNumbered(int from, int to)
    {
        // Both ends are included: addNumbered(1, 3) gives 00001 to 00003 with the names "Kunde 1"
        // to "Kunde 3".
        std::vector<telv::test::CustomerRow> rows;
        for (int n = from; n <= to; ++n)
            rows.push_back({dbkunden::numberText(n), QStringLiteral("Kunde %1").arg(n)});
        addCustomers(rows);
    }

    WINSHELL shell;
    DTAKUNDEN* window = nullptr;
};

const QString kTaken41 = QStringLiteral("Kundenummer: 00041 gibt es schon. Geben Sie eine andere Nummer ein!");

} // namespace

TEST_F(CustomerNumbersTest, TheFirstCustomerOfAnEmptyTableIsOne)
{
    openOnMasterData();
    expectNumberQuestion(messages, QStringLiteral("1"), QStringLiteral("1"));
    window->menu().action(DataWindow::kNew)->trigger();
    EXPECT_EQ(storedNumbers(), QStringList({"00001"}));
    auto* number = window->pages().page(QStringLiteral("TABKUNDEDATEN1"))->control<platform::gui::FieldEdit>(QStringLiteral("K_NUMMER"));
    EXPECT_EQ(number->text(), "00001") << "the page shows the new customer";
    EXPECT_EQ(window->listPage().grid()->rowCountShown(), 1);
}

TEST_F(CustomerNumbersTest, ProposalIsTheHighestPlusOneAndTakenNumbersAreAskedAgain)
{
    addNumbered(1, 41);
    openOnMasterData();
    // A refused number does not change the proposal: 41 + 1 = 42 is offered again each time,
    // whatever was typed before.
    expectNumberQuestion(messages, QStringLiteral("42"), QStringLiteral("41"));
    messages.expectBox(QStringLiteral("INFO"), kTaken41);
    expectNumberQuestion(messages, QStringLiteral("42"), QStringLiteral("7"));
    messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Kundenummer: 00007 gibt es schon. Geben Sie eine andere Nummer ein!"));
    // A free number above the proposal is accepted and leaves a gap. The table then has 41 + 1 =
    // 42 records, the last of them 00050.
    expectNumberQuestion(messages, QStringLiteral("42"), QStringLiteral("50"));
    window->NEUEINGABE();
    EXPECT_EQ(storedNumbers().size(), 42);
    EXPECT_EQ(storedNumbers().back(), "00050");
}

TEST_F(CustomerNumbersTest, NoNumberGivesNoCustomer)
{
    addNumbered(1, 3);
    openOnMasterData();
    // The three inputs are zero, an empty text confirmed with OK, and a null string, which
    // cancels. None adds a record, so the proposal is still 4 on each pass.
    for (const QString& typed : {QStringLiteral("0"), QStringLiteral(""), QString()}) {
        expectNumberQuestion(messages, QStringLiteral("4"), typed);
        window->NEUEINGABE();
    }
    EXPECT_EQ(storedNumbers().size(), 3);
}

TEST_F(CustomerNumbersTest, AfterTheLastNumberNothingIsProposed)
{
    // Five digits end at 99999, so there is no highest plus one and the field starts empty. The
    // free numbers below are not proposed, but a typed 4 is accepted.
    addCustomers({{"99999", "Letzter"}, {"00003", "Dritter"}});
    expectNumberQuestion(messages, QString(), QStringLiteral("4"));
    EXPECT_EQ(NEUE_KUNDEN_NUMMER(QString(), nullptr), 4u);
}

TEST_F(CustomerNumbersTest, ADeletedCustomersNumberIsFreeAgain)
{
    addNumbered(1, 5);
    {
        // Order K01 sorts by number, so GoBottom reaches 00005. The block destroys this table
        // object before the number is asked for. With 00004 now the highest, 5 is proposed again.
        dbkunden customers;
        customers.SETORDER(QStringLiteral("K01"));
        ASSERT_TRUE(customers.GoBottom() && customers.DELETE());
    }
    expectNumberQuestion(messages, QStringLiteral("5"), QStringLiteral("5"));
    EXPECT_EQ(NEUE_KUNDEN_NUMMER(QString(), nullptr), 5u);
}

TEST_F(CustomerNumbersTest, ANumberAnotherStationTookMeanwhileIsRefusedWhenWritten)
{
    addNumbered(1, 3);
    openOnMasterData();
    messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [](dlgString& dialog) {
        // The second append happens after the proposal 4 was worked out and before it is
        // confirmed. The refusal thus has to come from the check made when writing.
        dbkunden other;  // the second station appends 00004 while this one is asked
        ASSERT_EQ(other.appendNumbered(4), dbkunden::NumberWrite::Written);
        dialog.control<platform::gui::FieldEdit>(QStringLiteral("SLE5"))->setText(QStringLiteral("4"));
        dialog.pshOK();
    });
    messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Kundenummer: 00004 gibt es schon. Geben Sie eine andere Nummer ein!"));
    // The proposal is still 4 although that number is now taken, so it is not worked out anew
    // after a refusal.
    expectNumberQuestion(messages, QStringLiteral("4"), QStringLiteral("5"));
    window->NEUEINGABE();
    EXPECT_EQ(storedNumbers(), QStringList({"00001", "00002", "00003", "00004", "00005"}));
}

TEST_F(CustomerNumbersTest, ChangingANumberWarnsAndRefusesTheUnchangedProposal)
{
    addNumbered(1, 3);
    openOnMasterData();  // "Kunde 1", 00001
    const QString warning = QStringLiteral("Sie wollen eine bestehende Kundennummer ÄNDERN? Denken Sie an evtl. Aufträge und Rechnungen!");
    messages.expectBox(QStringLiteral("ACHTUNG!"), warning);
    // When changing a number the proposal is the customer's present one. Confirming it unchanged
    // counts as taken, even though the customer itself holds it.
    expectNumberQuestion(messages, QStringLiteral("1"), QStringLiteral("1"));
    messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Kundenummer: 00001 gibt es schon. Geben Sie eine andere Nummer ein!"));
    expectNumberQuestion(messages, QStringLiteral("1"), QStringLiteral("77"));
    window->pages().page(QStringLiteral("TABKUNDEDATEN1"))->control<QPushButton>(QStringLiteral("PSHKNR"))->click();
    // The record keeps its place and gets a new number, so 00077 stands first.
    EXPECT_EQ(storedNumbers(), QStringList({"00077", "00002", "00003"}));

    messages.expectBox(QStringLiteral("ACHTUNG!"), warning);
    // Cancelling after the warning must leave the numbers as they were.
    expectNumberQuestion(messages, QStringLiteral("77"), QString());
    window->PSHKNR();
    EXPECT_EQ(storedNumbers(), QStringList({"00077", "00002", "00003"}));
}

TEST_F(CustomerNumbersTest, TwoStationsOfferedOneNumberCannotBothTakeIt)
{
    addNumbered(1, 3);
    dbkunden first;   // two stations, each with its own table object and locks
    dbkunden second;
    // Both stations see 4 as free before either writes. That answer reserves nothing, so
    // appendNumbered has to check again: the second station gets 4 and the first is told Taken.
    ASSERT_FALSE(first.numberTaken(4));
    ASSERT_FALSE(second.numberTaken(4));
    EXPECT_EQ(second.appendNumbered(4), dbkunden::NumberWrite::Written);
    EXPECT_EQ(first.appendNumbered(4), dbkunden::NumberWrite::Taken);
    EXPECT_EQ(first.appendNumbered(5), dbkunden::NumberWrite::Written);
    ASSERT_TRUE(second.GoTop());
    // Renumbering follows the same rule as appending: 5 was just written by the other station, so
    // the record keeps its old number.
    EXPECT_EQ(second.renumber(5), dbkunden::NumberWrite::Taken);
    EXPECT_EQ(storedNumbers(), QStringList({"00001", "00002", "00003", "00004", "00005"}));
}
