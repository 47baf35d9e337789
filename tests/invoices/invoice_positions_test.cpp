// The position commands of the invoice register: positions from the article picker, from a
// DATANORM article, empty and quick, edited and deleted with their quantities booked into stock at
// once, moved and renumbered; the invoice's totals after each change.
#include "invoice_fixture.h"

#include "documents/dlgblitzpos.h"
#include "invoices/dtadlgrechart_edit.h"
#include "platform/gui/field_edit.h"

#include <fstream>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::invoiceNumber;
using telv::test::StoredRecord;

namespace {

// The tests store their positions and stock first, call open(true), queue the dialogs and boxes a
// command will raise, and only then call it: the command runs its dialogs to the end before it
// returns, so an expectation queued later would be missed. Results are read back from the stored
// invoice, its positions and the sold quantity of the stock record, not just from the window.
class InvoicePositions : public telv::test::InvoiceFixture {
protected:
    // The constructor body may use kInvoice although it is declared further down: member
    // initialisers run before the body. Customer 00007 is the one the article picks expect to be
    // asked for.
    InvoicePositions() { addInvoice(kInvoice, {{"I_KUNNR", "00007"}, {"I_KUNNAME", "Kunde"}}); }

    void setQuantity(DTADLGRECHART_EDIT& editor, const char* quantity)
    {
        editor.control<FieldEdit>(QStringLiteral("A_ANZAHL"))->setText(QString::fromLatin1(quantity));
    }
    // The stored total is compared as text with two decimals, so "392.70" has to match exactly and
    // no rounding tolerance hides an error.
    QString gross() const { return invoiceText(kInvoice, "I_BRU_RURI"); }
    // Queue this before the command that books. The caller passes the list as the box prints it,
    // separator included: "; " and then the article number filled with blanks to ten characters.
    void expectShortage(const QString& articles)
    {
        messages.expectBox(QStringLiteral("FEHLBESTAND!"),
                           QStringLiteral("Folgende(r) Artikel haben einen Fehlbestand: \r\n") + articles);
    }

    const QString kInvoice = invoiceNumber(1);
};

telv::test::ArticlePick zelt()
{
    // The first value says whether the picker was cancelled; false means the user took this
    // article.
    telv::test::ArticlePick pick{false, QStringLiteral("Z-1"), QStringLiteral("Zelt"), 100, 199};
    pick.artId = 11;
    pick.text = QStringLiteral("Partyzelt 3 x 6 m");
    pick.einheit = QStringLiteral("Tag");
    pick.mwst = 19;
    // Deliberately different from the 10 in the stock record: the position's A_AKT_BEST must come
    // out as the picker's 60, while the editor's caption shows the 10 from stock.
    pick.aktBest = 60;
    pick.haendler = QStringLiteral("Berg");
    pick.expectedCustomer = QStringLiteral("00007");
    return pick;
}

} // namespace

TEST_F(InvoicePositions, AnArticleBecomesTheNextPositionAndBooksWhatWasSet)
{
    // The gap between 2 and 5 matters: the next number is the highest plus one, 6, and not the
    // count plus one, which would be 4.
    for (int number : {1, 2, 5})
        addInvoicePosition(kInvoice, number, {{"A_GRUND_PR", 10.0}});
    // Received 10, sold 0, minimum 8. Setting a quantity of 3 leaves 7, which is below 8, so the
    // shortage box has to appear.
    addStock(11, 10, 0, 8);
    open(true);
    telv::test::ArticlePick cancelled{true, {}, {}, 0, 199};
    cancelled.expectedCustomer = QStringLiteral("00007");
    // The two picks are used up in this order, one by each of the PSHARTPOS calls below.
    articlePicks.expect(zelt()).expect(cancelled);
    expectEditor([this](DTADLGRECHART_EDIT& editor) {
        EXPECT_EQ(editor.caption(), "RECHNUNG: 000000001  Aktueller Bestand:  10,00");
        setQuantity(editor, "3");
    });
    expectShortage(QStringLiteral("; Z-1       "));
    window->PSHARTPOS();
    EXPECT_EQ(invoicePositions(kInvoice, {"A_POSITION", "A_ANZAHL", "A_ART_ID", "A_ART_NR", "A_TEXT", "A_GRUND_PR",
                                          "A_AKT_BEST", "A_INFO1", "A_IDENT"})
                  .back(),
              (StoredRecord{{"A_POSITION", "6.00"}, {"A_ANZAHL", "3.00"}, {"A_ART_ID", "11.00"}, {"A_ART_NR", "Z-1"},
                            {"A_TEXT", "Partyzelt 3 x 6 m"}, {"A_GRUND_PR", "100.00"}, {"A_AKT_BEST", "60.00"},
                            {"A_INFO1", "Berg"}, {"A_IDENT", ""}}));
    EXPECT_EQ(sold(11).toNumber(), 3.0);
    EXPECT_EQ(gross(), "392.70") << "(3 x 10 + 3 x 100) x 1.19";
    EXPECT_EQ(window->positions().A_POSITION.value(), 6.0) << "the new position is selected";

    // No editor is queued for this call, so the command has to stop at the picker. The count stays
    // at the three prepared positions plus the one added above.
    window->PSHARTPOS();  // cancelled: nothing
    EXPECT_EQ(invoicePositionNumbers(kInvoice).size(), 4u);
}

TEST_F(InvoicePositions, EditingBooksTheChangeOfQuantity)
{
    // The quantity of 5 matches the 5 already sold in the stock record, so the sold figure equals
    // this position's quantity after each edit of it.
    addInvoicePosition(kInvoice, 1, {{"A_ART_ID", 11.0}, {"A_ANZAHL", 5.0}, {"A_ART_NR", "Z-1"}, {"A_GRUND_PR", 10.0}});
    // This position has neither an article id nor a price. Changing its quantity to 4 in the last
    // step therefore moves neither the stock nor the total.
    addInvoicePosition(kInvoice, 2, {{"A_ART_NR", "### Text"}, {"A_TEXT", "Lieferung frei Haus"}});
    addStock(11, 20, 5, 16);
    open(true);
    struct Step {
        int position;
        const char* quantity;
        double sold;       // B_LA_IST afterwards
        bool shortage;     // the box: 20 - sold < 16
        const char* stock; // the remaining stock the editor's caption shows
    };
    // The steps build on each other, so their order matters: the caption shows what the step
    // before left. After the first edit 20 - 2 = 18 remain, which the second and third steps see;
    // after the third 20 - 6 = 14 remain, which the fourth sees.
    const Step steps[] = {
        {1, "2", 2, false, "15,00"},          // 5 -> 2 books -3
        {1, "2", 2, false, "18,00"},          // unchanged: only checked
        {1, "6", 6, true, "18,00"},           // +4: 14 left, below 16
        {1, "6", 6, true, "14,00"},           // unchanged, still below: the check warns
        {2, "4", 6, false, "Keine Vorgaben"}, // a text line books nothing
    };
    for (const Step& step : steps) {
        select(step.position);
        // Capturing the step by reference is fine because the editor opens and closes inside
        // PSHEDIT, within the same turn of the loop.
        expectEditor([this, &step](DTADLGRECHART_EDIT& editor) {
            EXPECT_EQ(editor.caption(), QStringLiteral("RECHNUNG: 000000001  Aktueller Bestand:  ") + step.stock);
            setQuantity(editor, step.quantity);
        });
        if (step.shortage)
            expectShortage(QStringLiteral("; Z-1       "));
        window->PSHEDIT();
        EXPECT_EQ(sold(11).toNumber(), step.sold) << step.position << " " << step.quantity;
        EXPECT_EQ(window->positions().A_POSITION.value(), double(step.position)) << "back on the edited position";
    }
    EXPECT_EQ(gross(), "71.40") << "6 x 10 x 1.19";
}

TEST_F(InvoicePositions, DeletingBooksTheQuantityBackWhereStockIsKept)
{
    // The three positions cover the three stock cases: article 11 has received goods, 12 has a
    // stock record with nothing received, and 13 has no stock record at all.
    addInvoicePosition(kInvoice, 1, {{"A_ART_ID", 11.0}, {"A_ANZAHL", 3.0}, {"A_ART_NR", "Z-1"}, {"A_GRUND_PR", 10.0}});
    addInvoicePosition(kInvoice, 2, {{"A_ART_ID", 12.0}, {"A_ANZAHL", 2.0}, {"A_ART_NR", "B-1"}, {"A_GRUND_PR", 5.0}});
    addInvoicePosition(kInvoice, 3, {{"A_ART_ID", 13.0}, {"A_ANZAHL", 1.0}, {"A_ART_NR", "T-1"}});
    addStock(11, 10, 3);
    addStock(12, 0, 7);  // nothing received: stock not kept
    open(true);
    // The question shows the article number filled up to ten characters, so "Z-1" is followed by
    // seven blanks before the closing sign.
    const auto question = [](const char* artNr) {
        return QStringLiteral("Wirklich den Artikel > ") + QString::fromLatin1(artNr).leftJustified(10)
               + QStringLiteral(" < löschen ?");
    };
    select(1);
    messages.expectBox(QStringLiteral("INFO!"), question("Z-1"), MessageAnswer::No);
    window->PSHART_LOESCHEN();
    // (3 x 10 + 2 x 5) x 1.19 = 47.60; the third position has no price and adds nothing.
    EXPECT_EQ(gross(), "47.60") << "recalculated after No too";
    EXPECT_EQ(invoicePositionNumbers(kInvoice).size(), 3u);
    // Only the first deletion changes stock: the sold figure of article 11 goes from 3 back to 0.
    for (const auto& [position, artNr] : {std::pair{1, "Z-1"}, std::pair{2, "B-1"}, std::pair{3, "T-1"}}) {
        select(position);
        messages.expectBox(QStringLiteral("INFO!"), question(artNr), MessageAnswer::Yes);
        window->PSHART_LOESCHEN();
    }
    EXPECT_TRUE(invoicePositionNumbers(kInvoice).empty());
    EXPECT_EQ(sold(11).toNumber(), 0.0);
    EXPECT_EQ(sold(12).toNumber(), 7.0) << "untouched";
    EXPECT_TRUE(sold(13).isNil()) << "no stock record is made";
    EXPECT_EQ(gross(), "0.00");
}

TEST_F(InvoicePositions, EmptyDataNormAndQuickPositions)
{
    // The stream creates a datanorm.DBF of zero length, so the file is there before the window
    // opens. The article itself comes from the queued pick further down, not from this file.
    std::ofstream(folder.data().file("datanorm.DBF")) << "";
    addArticles({{QStringLiteral("B-1"), 12, QStringLiteral("Bierbank"), 9.5}});
    addStock(12, 100);
    setQuickSlots({{QStringLiteral("B-1"), QStringLiteral("Bierbank")}});
    open(true);
    // Empty: quantity 1, the default rate and unit, no ident; nothing booked.
    expectEditor([](DTADLGRECHART_EDIT& editor) {
        EXPECT_EQ(editor.caption(), "RECHNUNG: 000000001  Aktueller Bestand:  Keine Vorgaben");
        editor.control<FieldEdit>(QStringLiteral("A_GRUND_PR"))->setText(QStringLiteral("20"));
    });
    window->PSHLEERPOS();
    // DATANORM: the quantity of the search, no article id.
    dataNormPicks.expect({false, QStringLiteral("Großhandel Süd"), 3, QStringLiteral("DN-77"), QStringLiteral("Kabel"), 12.5,
                          19, QStringLiteral("m"), QStringLiteral("NYM")});
    // The editor is left as it was filled, so the quantity 3 from the pick has to reach the stored
    // position unchanged.
    expectEditor();
    window->PSHARTDATA();
    // Quick: the slot's article, booked at once.
    messages.expectDialog<DLGBLITZPOS>(QStringLiteral("dlgBlitzPos_VO"), [](DLGBLITZPOS& dialog) { dialog.PSHWAHL(1); });
    // No editor is queued for the quick position; the chosen slot has to become a position without
    // one.
    window->PSHBLITZPOS();
    EXPECT_EQ(invoicePositions(kInvoice, {"A_POSITION", "A_ANZAHL", "A_ART_ID", "A_ART_NR", "A_MWST", "A_EINHEIT",
                                          "A_GRUND_PR", "A_INFO1"}),
              (std::vector<StoredRecord>{
                  {{"A_POSITION", "1.00"}, {"A_ANZAHL", "1.00"}, {"A_ART_ID", "0.00"}, {"A_ART_NR", ""}, {"A_MWST", "19.00"},
                   {"A_EINHEIT", "Stk"}, {"A_GRUND_PR", "20.00"}, {"A_INFO1", ""}},
                  {{"A_POSITION", "2.00"}, {"A_ANZAHL", "3.00"}, {"A_ART_ID", "0.00"}, {"A_ART_NR", "DN-77"},
                   {"A_MWST", "19.00"}, {"A_EINHEIT", "m"}, {"A_GRUND_PR", "12.50"}, {"A_INFO1", "Großhandel Süd"}},
                  {{"A_POSITION", "3.00"}, {"A_ANZAHL", "1.00"}, {"A_ART_ID", "12.00"}, {"A_ART_NR", "B-1"},
                   {"A_MWST", "19.00"}, {"A_EINHEIT", "Stk"}, {"A_GRUND_PR", "9.50"}, {"A_INFO1", ""}}}));
    EXPECT_EQ(sold(12).toNumber(), 1.0);
    EXPECT_EQ(gross(), "79.73") << "(20 + 37.50 + 9.50) x 1.19";
}

TEST_F(InvoicePositions, MovingAndRenumbering)
{
    for (int number : {1, 5, 9})
        addInvoicePosition(kInvoice, number, {{"A_ART_NR", QStringLiteral("P%1").arg(number)}});
    open(true);
    struct Step {
        const char* command;
        int selected;  // position number selected before
        // Record order makes a move visible: the records stay where they are and only their
        // numbers change, so a swap shows as two exchanged values.
        std::vector<int> numbers;  // in record order afterwards
    };
    // Each step starts from the result of the one before. After the moves the records hold 9, 1,
    // 5, so the display order is second, third, first record; renumbering gives them 1, 2 and 3 in
    // that order, which reads 3, 1, 2 in record order.
    const Step steps[] = {
        {"PSHUP", 5, {5, 1, 9}},        // swaps numbers with the first
        {"PSHUP", 1, {5, 1, 9}},        // the first goes no higher
        {"PSHDOWN", 5, {9, 1, 5}},      // swaps numbers with the last
        {"PSHDOWN", 9, {9, 1, 5}},      // the last goes no lower
        {"PSHFOLGENEU", 1, {3, 1, 2}},  // 1, 2, 3 in display order
    };
    for (const Step& step : steps) {
        select(step.selected);
        // The record number identifies the position across a move, since its position number is
        // the very thing that changes.
        const std::uint32_t recno = window->positions().RECNO();
        if (QString::fromLatin1(step.command) == "PSHFOLGENEU")
            messages.expectBox(QStringLiteral("INFo"),
                               QStringLiteral("Die neue Nummerierung der Positionsanzeigefolge wurde durchgeführt!"));
        else {
            // Without a selected record the comparison after the command could pass as 0 equal to
            // 0.
            EXPECT_NE(recno, 0u);
        }
        window->command(QString::fromLatin1(step.command))();
        EXPECT_EQ(invoicePositionNumbers(kInvoice), step.numbers) << step.command << " " << step.selected;
        if (QString::fromLatin1(step.command) != "PSHFOLGENEU") {
            EXPECT_EQ(window->positions().RECNO(), recno) << "the moved position stays selected";
        }
    }
    // No positions: nothing, no box.
    addInvoice(invoiceNumber(2));
    show(invoiceNumber(2));
    window->PSHFOLGENEU();
    window->PSHUP();
}
