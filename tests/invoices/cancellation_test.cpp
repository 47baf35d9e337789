// Cancelling an invoice in the register: its articles go back into stock and its dunning entries
// not yet settled are dropped; taking the cancellation back sells the articles again. The stock
// dialog's recount and the deletion of a cancelled invoice keep the stock so.
#include "invoice_fixture.h"

#include "articles/dtadlgbestand.h"
#include "db/settings/dbmahnung.h"
#include "invoices/dlgrechstorno.h"
#include "platform/gui/field_edit.h"

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::invoiceNumber;

namespace {

class Cancellation : public telv::test::InvoiceFixture {
protected:
    Cancellation()
    {
        // Two tents and a table on this invoice, three more tents on another; the stock booked.
        addInvoice(kInvoice, {{"I_BRU_RURI", 357.0}, {"I_RURI_DAT", Date::fromYmd(2025, 3, 1)}});
        addInvoicePosition(kInvoice, 1, {{"A_ART_ID", 11.0}, {"A_ART_NR", "Z-1"}, {"A_ANZAHL", 2.0}});
        addInvoicePosition(kInvoice, 2, {{"A_ART_ID", 13.0}, {"A_ART_NR", "T-1"}, {"A_ANZAHL", 1.0}});
        addInvoicePosition(kInvoice, 3, {{"A_ART_NR", "###"}});
        addInvoice(kOther, {{"I_BRU_RURI", 357.0}, {"I_RURI_DAT", Date::fromYmd(2025, 3, 2)}});
        addInvoicePosition(kOther, 1, {{"A_ART_ID", 11.0}, {"A_ART_NR", "Z-1"}, {"A_ANZAHL", 3.0}});
        addStock(11, 10, 5);
        addStock(13, 5, 1);
        // A reminder settled earlier, letter 1 still waiting in the review; the other invoice's
        // reminder too.
        addEntry("000000001", kInvoice, "M0", "F");
        addEntry("000000002", kInvoice, "M1", "");
        addEntry("000000003", kOther, "M0", "");
        open(true);
        show(kInvoice);
    }
    void addEntry(const char* id, const QString& rechnum, const char* stufe, const char* flag)
    {
        dbMahnung table;
        ASSERT_TRUE(table.append());
        write(table, {{"MAHN_ID", id}, {"RECHNR", rechnum}, {"STUFE", stufe}, {"BE_FLAG", flag}});
        ASSERT_TRUE(table.UNlock());
        table.Close();
    }
    void cancel(const char* date)
    {
        messages.expectDialog<DLGRECHSTORNO>(QStringLiteral("dlgRuriStorno_VO"), [date](DLGRECHSTORNO& dialog) {
            dialog.control<FieldEdit>(QStringLiteral("SLESTORNO"))->setText(QString::fromLatin1(date));
            dialog.PSHSTORNO();
        });
        window->PSHSTORNIEREN();
    }
    void takeBack()
    {
        messages.expectDialog<DLGRECHSTORNO>(QStringLiteral("dlgRuriStorno_VO"),
                                             [](DLGRECHSTORNO& dialog) { dialog.PSHSTORNORUECK(); });
        window->PSHSTORNIEREN();
    }
    // Sold tents / sold tables.
    QString stock() const
    {
        return QString::number(sold(11).toNumber(), 'f', 2) + " / " + QString::number(sold(13).toNumber(), 'f', 2);
    }
    QStringList entries() const
    {
        QStringList ids;
        for (const telv::test::StoredRecord& entry : stored(QStringLiteral("Mahnung.DBF"), {QStringLiteral("MAHN_ID")}))
            ids << entry.value(QStringLiteral("MAHN_ID"));
        return ids;
    }

    const QString kInvoice = invoiceNumber(41);
    const QString kOther = invoiceNumber(42);
};

} // namespace

TEST_F(Cancellation, TheArticlesOfACancelledInvoiceGoBackIntoStockAndComeOutAgainWhenItIsTakenBack)
{
    cancel("01.04.2025");
    EXPECT_EQ(invoiceText(kInvoice, "I_LEER7"), "01.04.2025");
    EXPECT_EQ(stock(), "3.00 / 0.00");
    // Another date for the cancellation gives nothing back twice.
    cancel("02.04.2025");
    EXPECT_EQ(stock(), "3.00 / 0.00");
    // The stock dialog counts what the invoices sold, the cancelled one left out.
    {
        DTADLGBESTAND dialog(nullptr, 11, QStringLiteral("Z-1"), QStringLiteral("Zelt"), QStringLiteral("Tag"), QString());
    }
    EXPECT_EQ(stock(), "3.00 / 0.00");

    takeBack();
    EXPECT_EQ(invoiceText(kInvoice, "I_LEER7"), "");
    EXPECT_EQ(stock(), "5.00 / 1.00");

    // Deleting a cancelled invoice gives back nothing more.
    cancel("03.04.2025");
    EXPECT_EQ(stock(), "3.00 / 0.00");
    window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich Rechnung > ?000000041 < löschen?"),
                       MessageAnswer::Yes);
    window->MENUCOMMAND(QStringLiteral("PSHLOESCHEN"));
    messages.verify();
    EXPECT_TRUE(invoiceField(kInvoice, "I_RECHNUM").isNil());
    EXPECT_EQ(stock(), "3.00 / 0.00");
}

TEST_F(Cancellation, ACancelledInvoiceIsDunnedNoMore)
{
    cancel("01.04.2025");
    // The letter still waiting goes; the settled reminder stays on record, as does the other
    // invoice's entry.
    EXPECT_EQ(entries(), QStringList({"000000001", "000000003"}));
}
