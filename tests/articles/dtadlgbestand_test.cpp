// The stock dialog: the stock record made when missing, the total sold recounted from the invoice
// positions and always stored, goods received and reductions through the quantity input, and the
// record lock held only for each write.
#include "article_fixture.h"
#include "articles/dtadlgbestand.h"

#include "db/master/dbbestand.h"
#include "platform/gui/field_edit.h"
#include "util/dlgstring.h"

#include <QPushButton>

using platform::gui::FieldEdit;
using telv::test::ArticleFixture;
using telv::test::StoredRecord;

namespace {

// Drives the stock dialog against the stock table and the invoice positions, and compares the
// fields on its page with the stored records. Opening the dialog already writes: it creates a
// missing record and replaces the total sold with a recount, so a test prepares stock and invoices
// first. Later changes go through a quantity input that opens inside the button's method, which is
// why its answer is registered before the call. Fields on the page show a decimal comma, stored
// values a decimal point.
class StockDialog : public ArticleFixture {
protected:
    std::unique_ptr<DTADLGBESTAND> open(std::uint32_t id = 7)
    {
        // The texts are passed with the blanks of their database fields, which the caption is
        // expected to drop.
        return std::make_unique<DTADLGBESTAND>(nullptr, id, QStringLiteral("ZELT-8    "), QStringLiteral("Zelt 8 x 4     "),
                                               QStringLiteral("Tag  "), QStringLiteral(" Zeltverleih Süd  "));
    }
    static void keep(double id, double received, double sold)
    {
        dbBESTAND stock;
        ASSERT_TRUE(stock.findOrAppend(id));
        // The fields are assigned only while the record is locked, and the lock is released at
        // once so that the dialog opened next can write the same record.
        ASSERT_TRUE(stock.RLOCK());
        stock.B_LA_GRUND.assign(received);
        stock.B_LA_IST.assign(sold);
        ASSERT_TRUE(stock.UNlock());
    }
    std::vector<StoredRecord> stock() const
    {
        return stored(QStringLiteral("Bestand.dbf"), {"B_ART_NR", "B_LA_GRUND", "B_LA_IST", "B_LA_ORT"});
    }
    // Answers the quantity input with `typed`, or cancels when it is null.
    void expectQuantity(const QString& description, const QString& typed)
    {
        // The handler runs after this function has returned, so it keeps its own copies of both
        // texts; references could dangle by then.
        messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [description, typed](dlgString& input) {
            EXPECT_EQ(input.windowTitle(), "Grundbestand");
            EXPECT_EQ(input.control<QLabel>(QStringLiteral("BESCHREIBUNG"))->text(), description);
            // A null QString means cancel. An empty but non-null text would be entered and
            // confirmed like any other.
            if (typed.isNull()) {
                input.pshAbbruch();
                return;
            }
            input.control<FieldEdit>(QStringLiteral("SLE10"))->setText(typed);
            input.pshOK();
        });
    }
    static QString shown(DTADLGBESTAND& dialog, const char* name)
    {
        return dialog.page().control<FieldEdit>(QString::fromLatin1(name))->text();
    }
};

} // namespace

TEST_F(StockDialog, OpeningMakesTheStockRecordOnceAndNamesTheArticle)
{
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), " Artnr.: ZELT-8 - Kurztext: Zelt 8 x 4 - Einheit: Tag - Händler: Zeltverleih Süd");
    // The whole table is compared, so this also proves that exactly one record was made.
    EXPECT_EQ(stock(), (std::vector<StoredRecord>{{{"B_ART_NR", "7.00"}, {"B_LA_GRUND", "0.00"}, {"B_LA_IST", "0.00"}, {"B_LA_ORT", ""}}}));
    dialog->page().control<FieldEdit>(QStringLiteral("B_LA_ORT"))->setText(QStringLiteral("Halle 2"));
    // Leaving through PSHABBRUCH does not discard the typed text: the place is found in the table
    // afterwards.
    dialog->PSHABBRUCH();
    // Assigning the result of open() directly would build the second dialog before the first is
    // destroyed, so the first is released beforehand.
    dialog.reset();
    dialog = open();
    EXPECT_EQ(stock(), (std::vector<StoredRecord>{{{"B_ART_NR", "7.00"}, {"B_LA_GRUND", "0.00"}, {"B_LA_IST", "0.00"}, {"B_LA_ORT", "Halle 2"}}}));
    EXPECT_EQ(shown(*dialog, "B_LA_ORT"), "Halle 2");
}

TEST_F(StockDialog, TheTotalSoldIsRecountedFromTheInvoicesAndAlwaysStored)
{
    // The totals 4 and 6 are deliberately stale, so a correct figure can only come from the
    // recount.
    keep(7, 100, 4);
    keep(8, 50, 6);
    addInvoicePositions(QStringLiteral("000000001"), {{7, 2}, {8, 1}});
    addInvoicePositions(QStringLiteral("000000002"), {{7, 3}, {0, 9}});
    addInvoicePositions(QStringLiteral("000000003"), {{7, 5}});
    auto dialog = open();
    // Article 7 appears on three invoices with 2, 3 and 5, which makes 10. The positions of
    // article 8 and of article 0 are left out.
    EXPECT_EQ(shown(*dialog, "B_LA_IST"), "10,00");
    // The current stock is the base stock less the total sold, 100 - 10 = 90, right-aligned in 12
    // characters.
    EXPECT_EQ(shown(*dialog, "SLEAKTUELL"), "       90,00");
    EXPECT_EQ(shown(*dialog, "B_LA_GRUND"), "100,00");
    dialog.reset();

    dialog = open(8);
    EXPECT_EQ(shown(*dialog, "B_LA_IST"), "1,00");
    keep(9, 100, 6);  // a stale total without any invoice
    auto none = open(9);
    EXPECT_EQ(shown(*none, "B_LA_IST"), "0,00") << "a recount of 0 is stored too";
    EXPECT_EQ(shown(*none, "SLEAKTUELL"), "      100,00");
    // Article 9 was added last, so its record is the last in the table.
    EXPECT_EQ(stock().back().value("B_LA_IST"), "0.00");
}

TEST_F(StockDialog, GoodsReceivedAndReductionsChangeTheBaseStockOnly)
{
    keep(7, 100, 0);
    auto dialog = open();
    expectQuantity(QStringLiteral("Menge der neuen Lieferung."), QStringLiteral("20"));
    dialog->page().control<QPushButton>(QStringLiteral("PSHGRUNDBESTAND"))->click();
    // The quantity is added to the base stock: 100 + 20 = 120.
    EXPECT_EQ(shown(*dialog, "B_LA_GRUND"), "120,00");
    EXPECT_EQ(shown(*dialog, "SLEAKTUELL"), "      120,00") << "the current stock follows at once";
    // A null text cancels the input. That nothing is booked shows in the next result, which still
    // starts from 120.
    expectQuantity(QStringLiteral("Menge der neuen Lieferung."), QString());
    dialog->PSHGRUNDBESTAND();
    expectQuantity(QStringLiteral("Bestand verkleinern."), QStringLiteral("150.5"));
    dialog->page().control<QPushButton>(QStringLiteral("PSHGRUNDRUECK"))->click();
    // The reduction is subtracted without a lower limit: 120 - 150.5 = -30.5. With nothing sold,
    // the current stock shows the same negative figure.
    EXPECT_EQ(stock().front().value("B_LA_GRUND"), "-30.50");
    EXPECT_EQ(shown(*dialog, "SLEAKTUELL"), "      -30,50");
}

TEST_F(StockDialog, WhatIsTypedIsStoredBeforeTheBaseStockChanges)
{
    auto dialog = open();
    // These two fields are only typed into the page; no save is requested before the goods are
    // booked.
    dialog->page().control<FieldEdit>(QStringLiteral("B_LA_MIN"))->setText(QStringLiteral("5"));
    dialog->page().control<FieldEdit>(QStringLiteral("B_LA_NR"))->setText(QStringLiteral("R-17"));
    expectQuantity(QStringLiteral("Menge der neuen Lieferung."), QStringLiteral("3"));
    dialog->PSHGRUNDBESTAND();
    // The booking stores the page along with the base stock, which goes from 0 in the newly made
    // record to 3.
    EXPECT_EQ(stored(QStringLiteral("Bestand.dbf"), {"B_LA_MIN", "B_LA_NR", "B_LA_GRUND"}),
              (std::vector<StoredRecord>{{{"B_LA_MIN", "5.00"}, {"B_LA_NR", "R-17"}, {"B_LA_GRUND", "3.00"}}}));
}

TEST_F(StockDialog, OtherStationsCanBookWhileTheDialogIsOpen)
{
    keep(7, 100, 0);
    addInvoicePositions(QStringLiteral("000000001"), {{7, 2}});
    // The recount on opening stores 2 as the total sold, the figure the dialog knows from now on.
    auto dialog = open();
    dbBESTAND other;  // another station books the article meanwhile
    ASSERT_TRUE(other.seekArticle(7));
    EXPECT_TRUE(other.superRLOCK()) << "the dialog holds no lock after its recount";
    other.B_LA_IST.assign(3.0);
    // The other station must release its lock before the dialog books, as that booking writes the
    // same record.
    ASSERT_TRUE(other.UNlock());
    expectQuantity(QStringLiteral("Menge der neuen Lieferung."), QStringLiteral("1"));
    dialog->PSHGRUNDBESTAND();
    EXPECT_TRUE(other.superRLOCK()) << "nor after a change of the base stock";
    other.UNlock();
    // The dialog still knew a total of 2. Finding 3 here shows that booking goods did not write
    // the older figure back over the other station's change.
    EXPECT_EQ(stock().front().value("B_LA_IST"), "3.00");
    EXPECT_EQ(stock().front().value("B_LA_GRUND"), "101.00");
}
