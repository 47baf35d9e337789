// The invoice register's cancellation, discount, credit text and payment term commands with their
// dialogs, and the serial numbers of a position with their idents.
#include "invoice_fixture.h"

#include "db/documents/dbzahlbem.h"
#include "db/master/dbar_id_sn.h"
#include "invoices/dlgrechstorno.h"
#include "invoices/dtadlgserie.h"
#include "platform/gui/field_edit.h"
#include "util/dlgstring.h"

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::invoiceNumber;
using telv::test::StoredRecord;

namespace {

// Each test starts from one stored invoice with a single position of 100.00 at rate 19, that is
// 119.00 gross. The records are written in the constructor, before any window is open, and
// kInvoice can be used there because member initialisers run before the constructor's body.
class InvoiceCommands : public telv::test::InvoiceFixture {
protected:
    InvoiceCommands()
    {
        addInvoice(kInvoice, {{"I_KUNNR", "00007"}});
        addInvoicePosition(kInvoice, 1, {{"A_GRUND_PR", 100.0}});
    }
    // Answers the text input of `field` with `typed` (null: cancelled).
    void expectInput(const char* field, const QString& caption, const QString& typed)
    {
        // The lambda copies its values because it runs only when the dialog opens, after this
        // function has returned. Of `field` only the pointer is copied, so the text must outlive
        // the call, as a string literal does.
        messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [=](dlgString& dialog) {
            EXPECT_EQ(dialog.windowTitle(), caption);
            // A null text means cancel. An empty text that is not null would be typed in and
            // confirmed with OK.
            if (typed.isNull()) {
                dialog.pshAbbruch();
                return;
            }
            dialog.control<FieldEdit>(QString::fromLatin1(field))->setText(typed);
            dialog.pshOK();
        });
    }
    void expectStorno(std::function<void(DLGRECHSTORNO&)> drive)
    {
        messages.expectDialog<DLGRECHSTORNO>(QStringLiteral("dlgRuriStorno_VO"), std::move(drive));
    }

    const QString kInvoice = invoiceNumber(1);
};

// Serial-number records as the test writes them.
void addSerial(const QString& ident, const QString& serien)
{
    // A failing ASSERT ends only this helper and not the test that called it. The record is
    // committed and unlocked and the table closed, so that the window opened later finds it.
    dbAR_ID_SN table;
    ASSERT_TRUE(table.append());
    table.FIELDPUT("A_ID", ident);
    table.FIELDPUT("A_SERIEN", serien);
    ASSERT_TRUE(table.Commit());
    table.UNlock();
    table.Close();
}

} // namespace

TEST_F(InvoiceCommands, CancellationSetsAndLiftsTheDate)
{
    open(true);
    const QString today = QString::fromStdString(Date::today().toGerman());
    // Not cancelled: today is proposed; a date that does not exist keeps the dialog open.
    expectStorno([&today](DLGRECHSTORNO& dialog) {
        auto* field = dialog.control<FieldEdit>(QStringLiteral("SLESTORNO"));
        EXPECT_EQ(field->text(), today);
        field->setText(QStringLiteral("31.02.2011"));
        // 31 February does not exist, so this first attempt raises the box registered below while
        // the dialog is still open. The second attempt, with a valid date, closes it.
        dialog.PSHSTORNO();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.WAHL(), 3);
        field->setText(QStringLiteral("01.04.2024"));
        dialog.PSHSTORNO();
    });
    messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Bitte richtiges Datum eingeben!"));
    window->PSHSTORNIEREN();
    EXPECT_EQ(invoiceText(kInvoice, "I_LEER7"), "01.04.2024");
    // The edit page must show the new date at once, without the invoice being selected again.
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("I_LEER7"))->text(), "01.04.2024");
    // Cancelled: its date is proposed; ABBRUCH changes nothing, AUFHEBEN empties it.
    expectStorno([](DLGRECHSTORNO& dialog) {
        EXPECT_EQ(dialog.control<FieldEdit>(QStringLiteral("SLESTORNO"))->text(), "01.04.2024");
        dialog.PSHABBRUCH();
    });
    window->PSHSTORNIEREN();
    EXPECT_EQ(invoiceText(kInvoice, "I_LEER7"), "01.04.2024");
    expectStorno([](DLGRECHSTORNO& dialog) { dialog.PSHSTORNORUECK(); });
    window->PSHSTORNIEREN();
    EXPECT_EQ(invoiceText(kInvoice, "I_LEER7"), "");
}

TEST_F(InvoiceCommands, DiscountBelowHundredRecalculates)
{
    open(true);
    struct Step {
        QString typed;  // null: cancelled
        bool refused;
        double rabatt;
        const char* gross;
    };
    // The rows build on each other: 10 % off 100.00 leaves 90.00 net and 107.10 gross, and neither
    // the cancelled nor the refused entry may change that. At 99.999 % the net is 0.001, which
    // with tax still rounds to 0.00.
    const Step steps[] = {
        {QStringLiteral(" 10.000"), false, 10, "107.10"},
        {QString(), false, 10, "107.10"},
        {QStringLiteral("100.000"), true, 10, "107.10"},
        {QStringLiteral(" 99.999"), false, 99.999, "0.00"},
    };
    for (const Step& step : steps) {
        expectInput("SLE10", QStringLiteral(" - RABATT"), step.typed);
        // The box is queued after the input dialog because it appears only once the value has been
        // confirmed.
        if (step.refused)
            messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Der Rabatt muß unter 100 % liegen"));
        window->PSHRABATT();
        EXPECT_DOUBLE_EQ(invoiceField(kInvoice, "I_RABATT").toNumber(), step.rabatt) << step.typed.toStdString();
        EXPECT_EQ(invoiceText(kInvoice, "I_BRU_RURI"), step.gross) << step.typed.toStdString();
    }
}

TEST_F(InvoiceCommands, TheCreditTextAlwaysBeginsWithAMinus)
{
    open(true);
    struct Step {
        QString typed;
        const char* stored;
    };
    // The steps share one invoice, so the cancelled third one has to leave the text of the second.
    // The minus is added where it is missing and not doubled where it was typed.
    for (const Step& step : {Step{QStringLiteral("Rabatt"), "-Rabatt"}, Step{QStringLiteral("-Nachlass"), "-Nachlass"},
                             Step{QString(), "-Nachlass"}}) {
        expectInput("SLE20", QStringLiteral("Rechnungstext"), step.typed);
        window->PSHGUT();
        EXPECT_EQ(invoiceText(kInvoice, "I_LEER6"), step.stored) << step.typed.toStdString();
    }
    // An old text without a minus gets one even when nothing is typed.
    window->invoices().RLOCK();
    // The old text is written through the window's own table and under a record lock, so the
    // command that follows works on the changed record.
    window->invoices().FIELDPUT("I_LEER6", QStringLiteral("Gutschrift"));
    window->invoices().UNlock();
    expectInput("SLE20", QStringLiteral("Rechnungstext"), QString());
    window->PSHGUT();
    EXPECT_EQ(invoiceText(kInvoice, "I_LEER6"), "-Gutschrift");
}

TEST_F(InvoiceCommands, APaymentTermIsPickedFromTheTexts)
{
    {
        dbZahlBem texts;
        // The texts are stored in the opposite of their sorted order, so picking row 0 shows that
        // the list is sorted and not in record order.
        for (const char* text : {"Zahlbar sofort", "14 Tage netto"}) {
            ASSERT_TRUE(texts.append());
            texts.FIELDPUT("BEMERKUNG", QString::fromUtf8(text));
            texts.Commit();
            texts.UNlock();
        }
        texts.Close();
    }
    open(true);
    expectPick(QStringLiteral(" Zahlungsart: "), 0);  // sorted: "14 Tage netto"
    window->PSHZAHLUNG();
    EXPECT_EQ(invoiceText(kInvoice, "I_KURZINFO"), "14 Tage netto");
    // With -1 nothing is picked, and the term chosen before must stay.
    expectPick(QStringLiteral(" Zahlungsart: "), -1);
    window->PSHZAHLUNG();
    EXPECT_EQ(invoiceText(kInvoice, "I_KURZINFO"), "14 Tage netto");
}

TEST_F(InvoiceCommands, SerialIdentsAreDrawnOnceTheirFirstRecordIsStored)
{
    // The three positions cover the three cases: no ident, an ident without a serial record (7),
    // and an ident with one (41).
    addInvoicePosition(kInvoice, 2, {{"A_ART_ID", 11.0}, {"A_ART_NR", "Z-1"}, {"A_INFO1", "Berg"}});
    addInvoicePosition(kInvoice, 3, {{"A_ART_ID", 12.0}, {"A_ART_NR", "B-1"}, {"A_IDENT", "I0000000007"}});
    addInvoicePosition(kInvoice, 4, {{"A_ART_ID", 13.0}, {"A_ART_NR", "T-1"}, {"A_IDENT", "I0000000041"}});
    addSerial(dbAR_ID_SN::identText(41), QStringLiteral("SN-41"));
    open(true);
    struct Case {
        int position;
        QString ident;  // the position's ident afterwards
        int rows;       // listed in the dialog
    };
    // The order of the rows matters. Position 2 draws 42, one above the stored 41; position 4
    // keeps its own and uses up no number; so position 3 draws 43.
    const Case cases[] = {
        {2, dbAR_ID_SN::identText(42), 1},  // none yet: the highest + 1
        {4, dbAR_ID_SN::identText(41), 1},  // known: kept
        {3, dbAR_ID_SN::identText(43), 1},  // its header is gone: a new one
    };
    for (const Case& c : cases) {
        select(c.position);
        messages.expectDialog<DTADLGSERIE>(QStringLiteral("dtadlgSerie_VO"), [&c](DTADLGSERIE& dialog) {
            EXPECT_EQ(dialog.grid()->rowCountShown(), c.rows) << c.position;
            dialog.PSHOK();
        });
        window->PSHSERIEN();
        // Positions come back in record order, and here they were written in the order of their
        // numbers, so position n is at index n - 1.
        EXPECT_EQ(invoicePositions(kInvoice, {"A_POSITION", "A_IDENT"}).at(std::size_t(c.position - 1)).value("A_IDENT"),
                  c.ident.trimmed())
            << c.position;
    }
    const std::vector<StoredRecord> header = stored(QStringLiteral("AR_ID_SN.dbf"),
                                                    {"A_ID", "A_ART_NR", "A_ART_BEZ", "A_HAENDLER", "A_KUN_NR", "A_RECHNR"});
    // Index 0 is the record stored for 41 at the start, so index 1 is the first one made by the
    // dialog. Its A_ART_NR takes the article id, hence "11.00", while the article number goes into
    // A_ART_BEZ and A_INFO1 into A_HAENDLER.
    EXPECT_EQ(header.at(1), (StoredRecord{{"A_ID", "I0000000042"}, {"A_ART_NR", "11.00"}, {"A_ART_BEZ", "Z-1"},
                                          {"A_HAENDLER", "Berg"}, {"A_KUN_NR", "00007"}, {"A_RECHNR", kInvoice}}));
    // A text line has no serial numbers.
    select(1);
    messages.expectBox(QStringLiteral(" * Seriennummern * "),
                       QStringLiteral("Es können nur Artikel aus der Artikeldatenbank verwendet werden!"));
    window->PSHSERIEN();
}

TEST_F(InvoiceCommands, TheFirstIdentOfAnEmptyTableIsOne)
{
    addInvoicePosition(kInvoice, 2, {{"A_ART_ID", 11.0}, {"A_ART_NR", "Z-1"}});
    open(true);
    select(2);
    messages.expectDialog<DTADLGSERIE>(QStringLiteral("dtadlgSerie_VO"), [](DTADLGSERIE& dialog) { dialog.PSHOK(); });
    window->PSHSERIEN();
    // The last record is position 2, which was added after the one from the constructor.
    EXPECT_EQ(invoicePositions(kInvoice, {"A_IDENT"}).back().value("A_IDENT"), "I0000000001");
}

TEST_F(InvoiceCommands, TheDialogListsAndAddsTheSerialNumbersOfItsPositionOnly)
{
    addInvoicePosition(kInvoice, 2, {{"A_ART_ID", 11.0}, {"A_ART_NR", "Z-1"}});
    // The foreign record has ident 5, so this position draws 6, which is what the count below
    // looks for.
    addSerial(dbAR_ID_SN::identText(5), QStringLiteral("other"));
    open(true);
    select(2);
    // Another position's serial numbers never show; "&Neu" adds rows of this position.
    messages.expectDialog<DTADLGSERIE>(QStringLiteral("dtadlgSerie_VO"), [](DTADLGSERIE& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Rechnungs-Nr.: 000000001  Kunden-Nr.: 00007  Artikel-Nr.: Z-1       ");
        dialog.PSHNEU();
        dialog.PSHNEU();
        // Opening the dialog stores the first row and the two calls add one each. The foreign
        // record would make it four if it were listed.
        EXPECT_EQ(dialog.grid()->rowCountShown(), 3);
        dialog.PSHOK();
    });
    window->PSHSERIEN();
    int mine = 0;
    dbAR_ID_SN serials;
    // The whole table is read, and only rows with the position's own ident are counted and
    // checked.
    for (serials.GoTop(); !serials.EoF(); serials.Skip(1))
        if (serials.A_ID.value().toText().trimmed() == "I0000000006") {
            ++mine;
            EXPECT_EQ(serials.A_ANGEL.value().toDate(), Date::today());
            EXPECT_EQ(serials.A_RECHNR.value().toText(), kInvoice);
        }
    serials.Close();
    // Without this count the checks inside the loop would pass unnoticed if no row matched.
    EXPECT_EQ(mine, 3);
}
