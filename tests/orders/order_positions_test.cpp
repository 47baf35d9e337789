// The position commands of the order window: positions from the article picker, from a DATANORM
// article and empty, edited, deleted, moved, renumbered, copied into the articles, and an offer
// copied into a new order; the order's totals after each change.
#include "order_fixture.h"
#include "orders/dlgzuab.h"
#include "orders/dtadlgaufpos.h"
#include "orders/dtamiet_auft.h"

#include "db/base/dbsysdbf.h"
#include "platform/gui/field_edit.h"
#include "shell/winshell.h"

#include <fstream>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::OrderFixture;
using telv::test::orderNumber;
using telv::test::StoredRecord;

namespace {

// Drives the position commands through an order window and compares the stored results with
// literal expectations. The constructor stores the customers and the order kOrder, a test may add
// positions, and open() then builds the window on that data. Answers to pickers, boxes and dialogs
// are queued before the command that asks for them. select() moves the window's own position table
// and so decides which position the next command works on, which is why open() has to come first.
class OrderPositions : public OrderFixture {
protected:
    OrderPositions()
    {
        addCustomers({{"00007", "Kunde", "Karl"}, {"00008", "Neu", "Nina"}});
        addOrder(kOrder, {{"A_KUN_NR", "00007"}, {"A_KUNNAME", "Kunde"}});
    }
    DTAMIET_AUFT* open()
    {
        window = new DTAMIET_AUFT(&shell);
        shell.showChild(window);
        window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
        return window;
    }
    // The position dialog the command opens: `drive` plays the user, then it is closed.
    void expectPositionDialog(std::function<void(DTADLGAUFPOS&)> drive = {})
    {
        // drive is captured by value because the handler runs later, inside the window command,
        // when this function has already returned. An empty std::function tests as false, so a
        // test that types nothing can leave the argument out.
        messages.expectDialog<DTADLGAUFPOS>(QStringLiteral("dtadlgAufPos_VO"), [drive](DTADLGAUFPOS& dialog) {
            if (drive)
                drive(dialog);
            dialog.PSHENDE();
        });
    }
    QString gross(const QString& auftrag = {}) const
    {
        return QString::number(orderField(auftrag.isEmpty() ? kOrder : auftrag, "A_BRU_ANGE").toNumber(), 'f', 2);
    }
    // Puts the grid on the position with that number.
    void select(int number)
    {
        // This is the window's own table, so returning from the middle of the loop is what selects
        // the position. With duplicate numbers, the first in the table's current order wins.
        dbAuft_Art& positions = window->positions();
        for (positions.GoTop(); !positions.EoF(); positions.Skip(1))
            if (int(positions.A_POSITION.value()) == number)
                return;
        // ADD_FAILURE does not end the test; the caller goes on with the table at its end.
        ADD_FAILURE() << "no position " << number;
    }

    const QString kOrder = orderNumber(1);
    WINSHELL shell;
    DTAMIET_AUFT* window = nullptr;
};

} // namespace

// The new number follows the highest one: after 1, 2 and 5 it is 6, where counting the positions
// would give 4.
TEST_F(OrderPositions, AnArticleFromThePickerBecomesTheNextPosition)
{
    for (int number : {1, 2, 5})
        addPosition(kOrder, number, {{"A_PREIS", 10.0}});
    open();
    telv::test::ArticlePick zelt{false, QStringLiteral("A-1"), QStringLiteral("Zelt"), 100, 199};
    zelt.artId = 11;
    zelt.text = QStringLiteral("Partyzelt 3 x 6 m");
    zelt.einheit = QStringLiteral("Tag");
    zelt.mwst = 19;
    zelt.aktBest = 60;
    zelt.leer2 = true;
    zelt.haendler = QStringLiteral("Berg");
    zelt.bilder = QStringLiteral("zelt.png");
    zelt.expectedCustomer = QStringLiteral("00007");
    // The second pick starts with true, which makes it the cancelled one; it answers the second
    // PSHARTPOS. A single position dialog is queued, for the first pick.
    articlePicks.expect(zelt).expect({true, {}, {}, 0, 199, {}, 0, {}, {}, 0, 0, false, {}, {}, QStringLiteral("00007")});
    expectPositionDialog([](DTADLGAUFPOS& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Auftrag: 000000001 KundenNr.: 00007");
        EXPECT_EQ(dialog.control<FieldEdit>(QStringLiteral("A_ART_NR"))->text(), "A-1");
    });
    window->PSHARTPOS();
    // The new position comes last because 6 is the highest number. The pick's 100 becomes the
    // price and aktBest goes to A_AKT_BEST, while 199 appears in none of the fields compared.
    EXPECT_EQ(positionsOf(kOrder, {"A_POSITION", "A_ANZAHL", "A_ART_ID", "A_ART_NR", "A_KURZTEXT", "A_TEXT", "A_EINHEIT",
                                   "A_AKT_BEST", "A_PREIS", "A_MWST", "A_LEER2", "A_INFO1", "A_BILDER"})
                  .back(),
              (StoredRecord{{"A_POSITION", "6.00"}, {"A_ANZAHL", "1.00"}, {"A_ART_ID", "11.00"}, {"A_ART_NR", "A-1"},
                            {"A_KURZTEXT", "Zelt"}, {"A_TEXT", "Partyzelt 3 x 6 m"}, {"A_EINHEIT", "Tag"},
                            {"A_AKT_BEST", "60.00"}, {"A_PREIS", "100.00"}, {"A_MWST", "19.00"}, {"A_LEER2", "J"},
                            {"A_INFO1", "Berg"}, {"A_BILDER", "zelt.png"}}));
    EXPECT_EQ(gross(), "154.70") << "(3 x 10 + 100) x 1.19";
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("A_BRU_ANGE"))->text(), "154,70");
    EXPECT_EQ(window->editPage().grid()->rowCountShown(), 4);

    window->PSHARTPOS();  // cancelled: nothing
    EXPECT_EQ(positionNumbers(kOrder).size(), 4u);
}

// The single price 12.50 is expected in both A_PREIS and A_AKT_BEST, and the quantity 3 is taken
// from the pick. The amount 37.50 x 1.19 = 44.625 also pins the rounding up to 44.63.
TEST_F(OrderPositions, ADataNormArticleIsBothPurchaseAndSalesPrice)
{
    // The temporary stream is destroyed at the end of the statement, so the empty file exists and
    // is closed before open() builds the window.
    std::ofstream(folder.data().file("datanorm.DBF")) << "";
    open();
    dataNormPicks.expect({false, QStringLiteral("Großhandel Süd"), 3, QStringLiteral("DN-77"), QStringLiteral("Kabel NYM"),
                          12.5, 19, QStringLiteral("m"), QStringLiteral("NYMJ3X1,5")})
        .expect({true});
    expectPositionDialog();
    window->PSHARTDATA();
    window->PSHARTDATA();  // cancelled: nothing
    EXPECT_EQ(positionsOf(kOrder, {"A_POSITION", "A_INFO1", "A_ANZAHL", "A_ART_NR", "A_TEXT", "A_PREIS", "A_AKT_BEST",
                                   "A_MWST", "A_EINHEIT", "A_KURZTEXT", "A_ART_ID"}),
              (std::vector<StoredRecord>{{{"A_POSITION", "1.00"}, {"A_INFO1", "Großhandel Süd"}, {"A_ANZAHL", "3.00"},
                                          {"A_ART_NR", "DN-77"}, {"A_TEXT", "Kabel NYM"}, {"A_PREIS", "12.50"},
                                          {"A_AKT_BEST", "12.50"}, {"A_MWST", "19.00"}, {"A_EINHEIT", "m"},
                                          {"A_KURZTEXT", "NYMJ3X1,5"}, {"A_ART_ID", "0.00"}}}));
    EXPECT_EQ(gross(), "44.63") << "3 x 12.50 x 1.19";
}

// The totals can be followed at 19 % VAT: 2 x 20 is 40 net and 47.60; a second position at 10
// makes 50 and 59.50; quantity 3 in the first makes 70 and 83.30; deleting the second leaves 60
// and 71.40.
TEST_F(OrderPositions, EmptyPositionsAreEditedAndDeleted)
{
    open();
    // An empty position: the dialog makes it; the totals follow what was typed there.
    expectPositionDialog([](DTADLGAUFPOS& dialog) {
        dialog.control<FieldEdit>(QStringLiteral("A_PREIS"))->setText(QStringLiteral("20"));
        dialog.control<FieldEdit>(QStringLiteral("A_ANZAHL"))->setText(QStringLiteral("2"));
    });
    window->PSHLEERPOS();
    EXPECT_EQ(gross(), "47.60");
    // No quantity is typed, yet the net grows by 10, so an empty position starts with a quantity
    // of 1.
    expectPositionDialog([](DTADLGAUFPOS& dialog) { dialog.control<FieldEdit>(QStringLiteral("A_PREIS"))->setText(QStringLiteral("10")); });
    window->PSHLEERPOS();
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{1, 2}));
    EXPECT_EQ(gross(), "59.50");

    // Editing the first: a double click opens it.
    select(1);
    expectPositionDialog([](DTADLGAUFPOS& dialog) { dialog.control<FieldEdit>(QStringLiteral("A_ANZAHL"))->setText(QStringLiteral("3")); });
    emit window->editPage().grid()->cellDoubleClicked();
    EXPECT_EQ(gross(), "83.30");
    EXPECT_EQ(window->positions().A_POSITION.value(), 1.0) << "back on the edited position";

    // Deleting: No keeps it, Yes deletes it and the totals follow; the last one sets them to 0.
    select(2);
    // No article number was typed in either position, so the ten blanks fit both and the same
    // question serves for each deletion.
    const QString question = QStringLiteral("Wirklich diesen Artikel > ") + QString(10, QLatin1Char(' '))
                             + QStringLiteral(" < löschen ?");  // the article number as stored
    messages.expectBox(QStringLiteral("INFO!"), question, MessageAnswer::No);
    window->PSHART_LOESCHEN();
    EXPECT_EQ(window->pages().selectedSymbol(), "TABAUF_EDIT1");
    EXPECT_EQ(positionNumbers(kOrder).size(), 2u);
    messages.expectBox(QStringLiteral("INFO!"), question, MessageAnswer::Yes);
    window->PSHART_LOESCHEN();
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{1}));
    EXPECT_EQ(gross(), "71.40");
    select(1);
    messages.expectBox(QStringLiteral("INFO!"), question, MessageAnswer::Yes);
    window->PSHART_LOESCHEN();
    EXPECT_TRUE(positionNumbers(kOrder).empty());
    EXPECT_EQ(gross(), "0.00");
    EXPECT_FALSE(window->editPage().control<QWidget>(QStringLiteral("PSHART_LOESCHEN"))->isEnabled());
}

// The numbers are listed in record order, so a move shows as two records exchanging their numbers:
// 3, 4, 7 becomes 4, 3, 7 while the records stay in place.
TEST_F(OrderPositions, PositionsMoveAndAreNumberedAnew)
{
    for (int number : {3, 4, 7})
        addPosition(kOrder, number);
    open();
    select(3);
    window->PSHUP();
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{3, 4, 7})) << "the first stays first";
    select(7);
    window->PSHDOWN();
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{3, 4, 7})) << "the last stays last";
    select(3);
    window->PSHDOWN();
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{4, 3, 7}));
    EXPECT_EQ(window->positions().A_POSITION.value(), 4.0) << "the grid stays on the moved position";
    // No select() is needed, because the grid stayed on the moved record. Moving it back also
    // restores the numbers the renumbering below starts from.
    window->PSHUP();
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{3, 4, 7}));

    // The duplicate 3 tests the tie. Sorted, the numbers are 3 (record 1), 3 (record 4), 4 (record
    // 2) and 7 (record 3); they become 1 to 4 in that sequence, so equal numbers keep their record
    // order.
    addPosition(kOrder, 3);
    messages.expectBox(QStringLiteral("INFo"),
                       QStringLiteral("Die neue Nummerierung der Positionsanzeigefolge wurde durchgeführt!"));
    window->PSHFOLGENEU();
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{1, 3, 4, 2})) << "3, 3, 4, 7 in record order 1, 4, 2, 3";

    // An order without positions is numbered silently.
    addOrder(orderNumber(2));
    // The command works on the current order, so the window first has to leave kOrder; typing 2
    // into the search field leads to the order just added.
    window->search().choose(5);
    window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    telv::test::typeText(window->control<FieldEdit>(QStringLiteral("SLESUCHE")), QStringLiteral("2"));
    window->PSHFOLGENEU();
}

// S_ART_ID holds the last id given out: starting from 40, the two copies get 41 and 42, and the
// setting ends at 42.
TEST_F(OrderPositions, APositionIsCopiedIntoTheArticles)
{
    addPosition(kOrder, 1, {{"A_ART_NR", "FREI-1"}, {"A_TEXT", "Freie Position"}, {"A_PREIS", 12.0}, {"A_AKT_BEST", 8.0}});
    addPosition(kOrder, 2, {{"A_ART_NR", "A-1"}, {"A_ART_ID", 11.0}});
    addPosition(kOrder, 3, {{"A_ART_NR", ""}, {"A_TEXT", ""}});
    settings({{"S_ART_ID", 40.0}});
    open();
    const auto copied = [](const char* artNr) {
        return QStringLiteral("Artikel > %1 < wurde erfolgreich kopiert!").arg(QString::fromLatin1(artNr));
    };
    select(1);
    messages.expectBox(QStringLiteral("INFO!"), copied("FREI-1"));
    window->PSHKOPIE();
    // Copying the same position again gives a second record with its own id. No question about an
    // existing id comes up, so the first copy cannot have written its new id back into the
    // position.
    messages.expectBox(QStringLiteral("INFO!"), copied("FREI-1"));
    window->PSHKOPIE();
    select(2);
    const QString idQuestion = QStringLiteral("Dieser Artikel >A-1 < hat eine Artikel-Kennung!\r\n\r\nMöchten Sie den Artikel "
                                              "trotzdem kopieren?\r\n\r\nDieser Artikel erhält dann eine neue Artikel-Kennung.");
    messages.expectBox(QStringLiteral("Artikel-Kennung!"), idQuestion, MessageAnswer::No);
    window->PSHKOPIE();
    select(3);
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Kopieren nicht möglich, Text oder Position fehlt! "));
    window->PSHKOPIE();
    EXPECT_EQ(stored(QStringLiteral("Miet_ART.dbf"), {"A_ART_NR", "A_ART_ID", "A_PREIS", "A_AKT_BEST", "A_TEXT"}),
              (std::vector<StoredRecord>{
                  {{"A_ART_NR", "FREI-1"}, {"A_ART_ID", "41.00"}, {"A_PREIS", "12.00"}, {"A_AKT_BEST", "8.00"}, {"A_TEXT", "Freie Position"}},
                  {{"A_ART_NR", "FREI-1"}, {"A_ART_ID", "42.00"}, {"A_PREIS", "12.00"}, {"A_AKT_BEST", "8.00"}, {"A_TEXT", "Freie Position"}}}));
    EXPECT_EQ(setting("S_ART_ID").toNumber(), 42.0);

    // While the settings record is locked elsewhere no id is drawn and nothing is copied.
    dbSYSdbf other;
    // A second table object takes the record lock, as another station would. ASSERT stops the test
    // if that fails, since the refusal below would then have no cause.
    ASSERT_TRUE(other.GoTop());
    ASSERT_TRUE(other.RLOCK());
    select(2);
    messages.expectBox(QStringLiteral("Artikel-Kennung!"), idQuestion, MessageAnswer::Yes);
    // The boxes are queued in the order they appear: id question, retry question for the lock,
    // refusal. Answering No to the retry matters, because the lock is held until after the command
    // returns.
    messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                       MessageAnswer::No);
    messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Kopieren zur zeit nicht möglich!"));
    window->PSHKOPIE();
    other.Close();
    EXPECT_EQ(stored(QStringLiteral("Miet_ART.dbf"), {"A_ART_NR"}).size(), 2u);
    EXPECT_EQ(setting("S_ART_ID").toNumber(), 42.0);
}

// The new number comes from the setting S_N5, 41 + 1 = 42, and not from the highest stored order,
// which is 7. Position B-1 belongs to that other order and must not turn up in the copy.
TEST_F(OrderPositions, AnOfferIsCopiedIntoANewOrderForAnotherCustomer)
{
    settings({{"S_N5", 41.0}});
    addOrder(orderNumber(7));
    // A_LANGTEXT and A_LEER4 are filled so that the copy can be seen to drop them; article number,
    // quantity and price are taken over.
    for (int number : {1, 2, 3})
        addPosition(kOrder, number, {{"A_ART_NR", QStringLiteral("A-%1").arg(number)}, {"A_PREIS", 10.0 * number},
                                     {"A_ANZAHL", 2.0}, {"A_LANGTEXT", "lang"}, {"A_LEER4", 99.0}});
    addPosition(orderNumber(7), 1, {{"A_ART_NR", "B-1"}});
    open();
    // Cancelling the customer choice leaves everything as it was.
    customerPicks.expect({});
    window->PSHANG_KOP();
    EXPECT_EQ(orderNumbers().size(), 2);

    customerPicks.expect({QStringLiteral("00008"), QStringLiteral("Neu"), QStringLiteral("Nina")});
    window->PSHANG_KOP();
    const QString copy = orderNumber(42);
    EXPECT_EQ(window->orders().A_AUFTRAG.value(), copy);
    EXPECT_EQ(window->pages().selectedSymbol(), "TABAUF_EDIT1");
    EXPECT_EQ(orderField(copy, "A_STATUS").toText().trimmed(), "IN ARBEIT");
    EXPECT_EQ(orderField(copy, "A_KUN_NR").toText(), "00008");
    EXPECT_EQ(positionsOf(copy, {"A_POSITION", "A_ART_NR", "A_ANZAHL", "A_PREIS", "A_LANGTEXT", "A_LEER4"}),
              (std::vector<StoredRecord>{
                  {{"A_POSITION", "1.00"}, {"A_ART_NR", "A-1"}, {"A_ANZAHL", "2.00"}, {"A_PREIS", "10.00"}, {"A_LANGTEXT", ""}, {"A_LEER4", "0.00"}},
                  {{"A_POSITION", "2.00"}, {"A_ART_NR", "A-2"}, {"A_ANZAHL", "2.00"}, {"A_PREIS", "20.00"}, {"A_LANGTEXT", ""}, {"A_LEER4", "0.00"}},
                  {{"A_POSITION", "3.00"}, {"A_ART_NR", "A-3"}, {"A_ANZAHL", "2.00"}, {"A_PREIS", "30.00"}, {"A_LANGTEXT", ""}, {"A_LEER4", "0.00"}}}));
    EXPECT_EQ(window->editPage().grid()->rowCountShown(), 3);
    EXPECT_EQ(positionNumbers(kOrder).size(), 3u) << "the offer keeps its positions";
    // Calculated, the copy would come to 20 + 40 + 60 = 120 net and 142.80 gross; the 0.00 shows
    // that copying does not run the totals.
    EXPECT_EQ(gross(copy), "0.00") << "until the new order is next calculated";
}

// The totals are computed however the dialog was left: cancelling it still brings the gross to 100
// x 1.19 = 119.00.
TEST_F(OrderPositions, TheSurchargeDialogIsFollowedByTheTotals)
{
    addPosition(kOrder, 1, {{"A_PREIS", 100.0}});
    open();
    messages.expectDialog<DLGZUAB>(QStringLiteral("dlgZu_Ab_VO"), [](DLGZUAB& dialog) { dialog.PSHABBRUCH(); });
    window->PSHABZU();
    EXPECT_EQ(gross(), "119.00") << "computed although nothing changed";
    messages.expectDialog<DLGZUAB>(QStringLiteral("dlgZu_Ab_VO"), [this](DLGZUAB& dialog) {
        dialog.control<FieldEdit>(QStringLiteral("SLEPROZ"))->setText(QStringLiteral("10"));
        // The confirmation is queued inside the handler because PSHOK, called next, is what asks
        // it.
        messages.expectBox(QStringLiteral("BERECHNEN!"), QStringLiteral("Möchten Sie mit >  + 10,00 % < neu berechnen?"),
                           MessageAnswer::Yes);
        dialog.PSHOK();
    });
    window->PSHABZU();
    EXPECT_EQ(gross(), "130.90");
    // The 10 % goes into the position's price itself: 100 becomes 110, and 110 x 1.19 gives the
    // 130.90.
    EXPECT_EQ(window->editPage().grid()->cellText(0, window->editPage().grid()->columnOf(QStringLiteral("A_PREIS"))), "110,00");
}
