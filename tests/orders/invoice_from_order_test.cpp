// Invoices made from orders through the calculation object with "R", "N": the number drawn under
// the settings lock, the register record, the copied positions, and nothing left behind when the
// invoice cannot be made.
#include "calculation_fixture.h"
#include "db/base/dbsysdbf.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "orders/auf_ruri.h"
#include "platform/dbf/file.h"

namespace {

using platform::dataserver::FieldValue;
using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::TestPosition;

const QString kOrderNumber = QStringLiteral("000000007");
// The number after the counter value 000000041 that the fixture sets, so the first invoice of a
// test must get it.
const QString kNew = QStringLiteral("000000042");

// Sets the counter to 41 and the currency to EUR before each test. A test builds an order,
// constructs the calculation object, which does all its work in the constructor, and then checks
// the object, the invoice tables and the counter.
class InvoiceFromOrder : public telv::test::CalculationFixture {
protected:
    InvoiceFromOrder()
    {
        setting("S_STR1", "000000041");
        setting("S_STR9", "EUR");
    }

    // An order of March 2011 for Hans Müller with two articles and a text line, its totals computed.
    void marchOrder()
    {
        // The blanks around the two names are intended: the invoice must show "Müller Hans"
        // without them.
        addOrder(kOrderNumber, {{"A_KUN_NR", "00012"}, {"A_KUNNAME", "  Müller"}, {"A_VORNAME", "Hans "},
                            {"A_KUNINFO", "Anlieferung Tor 2"}, {"A_BEGINN", Date::fromYmd(2011, 3, 1)},
                            {"A_STILLEG", Date::fromYmd(2011, 3, 31)}});
        // The text holds ##VON## twice and ##bis## in small letters, to show that case does not
        // matter and that only the first ##VON## is replaced.
        addOrderPosition(kOrderNumber, {"Z-100", 2, 12.50, 19, "Tag",
                                    {{"A_TEXT", "Zelt vom ##VON## bis ##bis##, ab ##VON##"}, {"A_ART_ID", 4711},
                                     {"A_POSITION", 1}, {"A_LEER2", true}}});
        addOrderPosition(kOrderNumber, {"### Text", 0, 0, 0, "", {{"A_TEXT", "Lieferung ##von##"}, {"A_POSITION", 2}}});
        addOrderPosition(kOrderNumber, {"B-7", 1, 9.99, 7, "Stk", {{"A_POSITION", 3}, {"A_KURZTEXT", "Bank"}}});
        // Net is 2 × 12.50 + 9.99 = 34.99. Tax is 4.75 at 19 % and 0.6993, rounded to 0.70, at 7
        // %, so the gross total is 40.44.
        ASSERT_FALSE(AUF_RURI(kOrderNumber, QStringLiteral("A"), QStringLiteral("R")).FEHLER());
    }

    // The records not marked deleted.
    static std::uint32_t records(DBGRUNDSERVER&& table)
    {
        std::uint32_t count = 0;
        for (table.GoTop(); !table.EoF(); table.Skip())
            ++count;
        return count;
    }
    std::uint32_t invoices() { return records(dbRURIVerw()); }
    std::uint32_t invoicePositionCount() { return records(dbRuri_Art()); }

    static AUF_RURI makeInvoice(const QString& auftrag = kOrderNumber)
    {
        return AUF_RURI(auftrag, QStringLiteral("R"), QStringLiteral("N"));
    }

    // Nothing of an invoice was written and the counter stands where it stood.
    void expectNothingMade(const AUF_RURI& calculation)
    {
        EXPECT_TRUE(calculation.FEHLER());
        EXPECT_FALSE(calculation.warned());
        EXPECT_EQ(calculation.RECHNUMM(), QString());
        EXPECT_EQ(invoices(), 0u);
        EXPECT_EQ(invoicePositionCount(), 0u);
        EXPECT_EQ(settingValue("S_STR1").toText(), QStringLiteral("000000041"));
    }
};

TEST_F(InvoiceFromOrder, TheNewInvoiceCarriesTheOrdersCustomerTotalsAndPositions)
{
    marchOrder();
    const AUF_RURI calculation = makeInvoice();
    EXPECT_FALSE(calculation.FEHLER());
    // Stops the test here when no invoice was made, since everything below looks it up by this
    // number.
    ASSERT_EQ(calculation.RECHNUMM(), kNew);
    EXPECT_EQ(settingValue("S_STR1").toText(), kNew);

    // Text values are written out with the blanks that fill the field: the number takes 17 places,
    // the name 50. I_EXPORT and I_IMPORT take the order's A_BEGINN and A_STILLEG, while I_RURI_DAT
    // stays empty.
    const std::pair<const char*, FieldValue> head[] = {
        {"I_IDENT", QStringLiteral("000000042        ")},
        {"I_KUNNR", "00012"},
        {"I_KUNNAME", QStringLiteral("Müller Hans").leftJustified(50)},
        {"I_AUFTRAG", kOrderNumber},
        {"I_RURI_MOD", QStringLiteral("NORMAL").leftJustified(20)},
        {"I_LEER6", QStringLiteral("-Gutschrift").leftJustified(20)},
        {"I_WAEHRUNG", "EUR"},
        {"I_BEMERK", QStringLiteral("Anlieferung Tor 2").leftJustified(200)},
        {"I_ERSTELLT", Date::today()},
        {"I_RURI_DAT", Date()},
        {"I_EXPORT", Date::fromYmd(2011, 3, 1)},
        {"I_IMPORT", Date::fromYmd(2011, 3, 31)},
        {"I_BRU_RURI", 40.44},
        {"I_NET_RURI", 34.99},
        {"I_1_MWST", 0.19},
        {"I_1_NETTO", 25.00},
        {"I_S1_MWST", 4.75},
        {"I_2_MWST", 0.07},
        {"I_2_NETTO", 9.99},
        {"I_S2_MWST", 0.70},
        {"I_ZAHLT", 0.0},
        {"I_RABATT", 0.0},
    };
    for (const auto& [field, value] : head)
        EXPECT_EQ(invoiceField(kNew, field), value) << field;

    // The copies keep the order of the positions, and the text line between the two articles is
    // copied like them.
    EXPECT_EQ(invoicePositions(kNew, "A_ART_NR"),
              (std::vector<FieldValue>{QStringLiteral("Z-100     "), QStringLiteral("### Text  "),
                                       QStringLiteral("B-7       ")}));
    // The first ##VON## and ##bis## become the order's dates; the second ##VON## stays as it is.
    // The bench has only a short text, so its long text stays blank and is not filled from there.
    EXPECT_EQ(invoicePositions(kNew, "A_TEXT"),
              (std::vector<FieldValue>{
                  QStringLiteral("Zelt vom 01.03.2011 bis 31.03.2011, ab ##VON##").leftJustified(300),
                  QStringLiteral("Lieferung 01.03.2011").leftJustified(300), QString(300, QLatin1Char(' '))}));
    EXPECT_EQ(invoicePositions(kNew, "A_GRUND_PR"), (std::vector<FieldValue>{12.50, 0.0, 9.99}));
    EXPECT_EQ(invoicePositions(kNew, "A_END_PR"), (std::vector<FieldValue>{25.00, 0.0, 9.99}));
    EXPECT_EQ(invoicePositions(kNew, "A_AUFTRAG"), (std::vector<FieldValue>(3, kOrderNumber)));
    EXPECT_EQ(invoicePositions(kNew, "A_POSITION"), (std::vector<FieldValue>{1.0, 2.0, 3.0}));
    EXPECT_EQ(invoicePositions(kNew, "A_ART_ID"), (std::vector<FieldValue>{4711.0, 0.0, 0.0}));
    EXPECT_EQ(invoicePositions(kNew, "A_LEER2"), (std::vector<FieldValue>{true, false, false}));
    // The copied positions leave A_IDENT blank; they are tied to the order through A_AUFTRAG.
    EXPECT_EQ(invoicePositions(kNew, "A_IDENT"), (std::vector<FieldValue>(3, QString(17, QLatin1Char(' ')))));
}

// The third name already fills forty characters, so the blank and "Eva" are cut off although the
// field itself holds fifty.
TEST_F(InvoiceFromOrder, TheCustomerNameIsNameBlankFirstNameInFortyCharacters)
{
    const struct {
        const char* name;
        const char* vorname;
        QString kunname;
    } cases[] = {
        {"Müller", "Hans", QStringLiteral("Müller Hans")},
        {"Müller", "", QStringLiteral("Müller ")},
        {"Aaaaaaaaaabbbbbbbbbbccccccccccdddddddddd", "Eva", QStringLiteral("Aaaaaaaaaabbbbbbbbbbccccccccccdddddddddd")},
    };
    int number = 0;
    for (const auto& c : cases) {
        // Builds a nine-digit number with leading zeros, 000000001 for the first case, so that
        // each case has an order of its own.
        const QString auftrag = QStringLiteral("%1").arg(++number, 9, 10, QLatin1Char('0'));
        addOrder(auftrag, {{"A_KUNNAME", c.name}, {"A_VORNAME", c.vorname}});
        // One position is enough to keep the box about an invoice without articles from appearing.
        addOrderPosition(auftrag, {"A", 1, 10});
        const AUF_RURI calculation = makeInvoice(auftrag);
        // Each round draws the next number, so the invoice is looked up by the number the object
        // reports and not by kNew.
        ASSERT_FALSE(calculation.RECHNUMM().isEmpty());
        EXPECT_EQ(invoiceField(calculation.RECHNUMM(), "I_KUNNAME").toText(), c.kunname.leftJustified(50)) << c.name;
    }
}

TEST_F(InvoiceFromOrder, ANumberTheRegisterHoldsShowsAchtungAndWritesNothing)
{
    marchOrder();
    // Puts the number that is due next into the register before the invoice is made.
    addInvoice(kNew);
    m_messages.expectBox(QStringLiteral("ACHTUNG!!!"),
                         QStringLiteral("Rechnungsnummer schon vorhanden!\r\n"
                                        "Ändern Sie die Einstellung der Rechnungsnummer."));
    const AUF_RURI calculation = makeInvoice();
    EXPECT_TRUE(calculation.FEHLER());
    EXPECT_EQ(calculation.RECHNUMM(), QString());
    // The one record is the invoice added above; the refused one has left neither a record nor
    // positions, and the counter has not moved.
    EXPECT_EQ(invoices(), 1u);
    EXPECT_EQ(invoicePositionCount(), 0u);
    EXPECT_EQ(settingValue("S_STR1").toText(), QStringLiteral("000000041"));
}

TEST_F(InvoiceFromOrder, ARefusedSettingsLockMakesNoInvoice)
{
    marchOrder();
    // Holds the lock on the settings until the end of the test. The number is drawn under that
    // lock, so declining the retry must end the attempt with no number used.
    dbSYSdbf holder;
    ASSERT_TRUE(holder.RLOCK());
    m_messages.expectBox(QStringLiteral("Achtung!"),
                         QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                         MessageAnswer::No);
    expectNothingMade(makeInvoice());
}

TEST_F(InvoiceFromOrder, AMissingOrderUsesUpNoNumber)
{
    marchOrder();
    // Only order 000000007 exists, so the order looked for is missing and the counter must still
    // stand at 41.
    expectNothingMade(makeInvoice(QStringLiteral("000000008")));
}

TEST_F(InvoiceFromOrder, AnOrderWithSixRatesIsRefusedBeforeANumberIsDrawn)
{
    addOrder(kOrderNumber);
    // Six different rates, one more than a document can carry. The counter is checked as well, so
    // the refusal must not cost a number.
    for (const double rate : {19.0, 7.0, 10.7, 5.0, 16.0, 2.5})
        addOrderPosition(kOrderNumber, {"A", 1, 10, rate});
    m_messages.expectBox(QStringLiteral("ACHTUNG, MEHR ALS 5 STEUERSÄTZE!"),
                         QStringLiteral("Ein Beleg kann höchstens 5 verschiedene Steuersätze tragen.\r\n"
                                        "Es wurde keine Rechnung erstellt."));
    expectNothingMade(makeInvoice());
}

TEST_F(InvoiceFromOrder, AnOrderWithoutPositionsGivesAnInvoiceWithoutPositions)
{
    addOrder(kOrderNumber);
    // The box only informs: the invoice is still made with number 42, and FEHLER stays false.
    m_messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Rechnung hat keine Artikel."));
    const AUF_RURI calculation = makeInvoice();
    EXPECT_FALSE(calculation.FEHLER());
    EXPECT_EQ(calculation.RECHNUMM(), kNew);
    EXPECT_EQ(invoices(), 1u);
    EXPECT_EQ(invoicePositionCount(), 0u);
}

TEST_F(InvoiceFromOrder, ARefusedPositionTakesTheWholeInvoiceBackAndTheNumberToo)
{
    marchOrder();
    dbRuri_Art holder;
    // Locks the whole table of invoice positions, so the first position cannot be added and the
    // invoice has to be undone.
    ASSERT_TRUE(holder.FLOCK());
    m_messages
        .expectBox(QStringLiteral("Achtung!"),
                   QStringLiteral("Datensatz konnte nicht angelegt werden.\r\nNochmal versuchen?"), MessageAnswer::No)
        .expectBox(QStringLiteral("INFO"), QStringLiteral("Rechnung konnte nicht vollständig geschrieben werden.\r\n"
                                                          "Es wurde keine Rechnung erstellt."));
    const AUF_RURI calculation = makeInvoice();
    // Released before the checks, because the second invoice below must be able to write its
    // positions.
    holder.UNlock();
    expectNothingMade(calculation);
    // The number is free again: the next invoice takes it.
    EXPECT_EQ(makeInvoice().RECHNUMM(), kNew);
}

// Each date is ten characters in place of a seven-character mark, so the full 300 grow to 306.
// Cutting after the replacement keeps both dates whole and drops the last six x.
TEST_F(InvoiceFromOrder, AFullTextKeepsItsFirstThreeHundredCharactersAfterTheDates)
{
    addOrder(kOrderNumber, {{"A_BEGINN", Date::fromYmd(2011, 3, 1)}, {"A_STILLEG", Date::fromYmd(2011, 3, 31)}});
    const QString text = QStringLiteral("Zelt ##VON## bis ##BIS## ") + QString(275, QLatin1Char('x'));
    // Guards the premise of the test: 25 characters with the marks and 275 x fill the field
    // exactly.
    ASSERT_EQ(text.size(), 300);
    addOrderPosition(kOrderNumber, {"Z-100", 1, 10, 19, "Tag", {{"A_TEXT", text}}});
    const AUF_RURI calculation = makeInvoice();
    ASSERT_EQ(calculation.RECHNUMM(), kNew);
    EXPECT_EQ(invoicePositions(kNew, "A_TEXT"),
              (std::vector<FieldValue>{
                  (QStringLiteral("Zelt 01.03.2011 bis 31.03.2011 ") + QString(275, QLatin1Char('x'))).left(300)}));
}

} // namespace
