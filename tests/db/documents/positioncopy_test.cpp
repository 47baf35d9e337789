// Invoice positions made from order positions, and the rental period in position texts.
#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/positioncopy.h"
#include "db/master/dbkunden_vo.h"
#include "db/master/dbmiet_art_vo.h"
#include "document_fixture.h"

namespace {

using platform::runtime::Date;

// Start and end are looked up apart from each other and without regard to case, so ##BIS## may
// stand before ##VON##. Only the first placeholder of each kind is replaced: in the third pair the
// second ##VON## stays as text. The second pair also shows that blanks at the end of the text are
// dropped.
TEST(PositionCopy, PutsThePeriodInPlaceOfTheFirstPlaceholders)
{
    const Date from = Date::fromYmd(2026, 5, 1);
    const Date until = Date::fromYmd(2026, 5, 31);
    const std::pair<const char*, const char*> cases[] = {
        {"Miete ##VON## bis ##BIS##", "Miete 01.05.2026 bis 31.05.2026"},
        {"vom ##von## zum ##Bis##   ", "vom 01.05.2026 zum 31.05.2026"},
        {"##BIS## ##VON## ##VON##", "31.05.2026 01.05.2026 ##VON##"},
        {"ohne Zeitraum", "ohne Zeitraum"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(db::PositionCopy::insertPeriod(QString::fromLatin1(text), from, until), QString::fromLatin1(expected))
            << text;
}

// An empty date is inserted as nothing at all, so no "  .  .    " gets into an invoice text. The
// blanks around the placeholder stay, which gives two blanks between "vom" and "bis". The blank
// after "bis" also survives, although the blanks typed at the end of a text are dropped in the
// test above.
TEST(PositionCopy, AnEmptyDateLeavesNoPointsInTheText)
{
    const Date none;
    EXPECT_EQ(db::PositionCopy::insertPeriod(QStringLiteral("Miete vom ##VON## bis ##BIS##"), none, none),
              QStringLiteral("Miete vom  bis "));
    EXPECT_EQ(db::PositionCopy::insertPeriod(QStringLiteral("ab ##VON## bis ##BIS##"), Date::fromYmd(2026, 5, 1), none),
              QStringLiteral("ab 01.05.2026 bis "));
}

class InvoiceFromOrder : public telv::test::DocumentFixture {};

// The order position is filled between append() and UNlock(), then copied into an invoice record
// that must itself be appended first. Each value differs from the default of its field, so a field
// missing from the map shows up as an empty or zero value.
TEST_F(InvoiceFromOrder, CopiesTheMappedFieldsAndLeavesThePurchasePrice)
{
    checkDocumentTables();
    dbAuft_Art order;
    ASSERT_TRUE(order.append());
    order.A_AUFTRAG.assign(QStringLiteral("000000042"));
    order.A_POSITION.assign(7);
    order.A_ANZAHL.assign(2.5);
    order.A_ART_NR.assign(QStringLiteral("Z-100"));
    order.A_ART_ID.assign(4711);
    order.A_KURZTEXT.assign(QStringLiteral("Zelt"));
    // Mixed case in the placeholders checks that the copy runs the text through the same
    // case-blind replacement as insertPeriod.
    order.A_TEXT.assign(QStringLiteral("Zelt vom ##VON## bis ##bis##"));
    order.A_EINHEIT.assign(QStringLiteral("Tag"));
    order.A_PREIS.assign(12.5);
    order.A_MWST.assign(19.0);
    // Set to 8.0 so that the 0.0 expected in the invoice proves the field was left out, not that
    // it was empty in the order.
    order.A_AKT_BEST.assign(8.0);
    order.A_LEER2.assign(true);
    // The line total, 2.5 times 12.5. It arrives under another name, as A_END_PR, just as A_PREIS
    // arrives as A_GRUND_PR.
    order.A_LEER4.assign(31.25);
    order.A_BILDER.assign(QStringLiteral("Zelt.jpg"));
    ASSERT_TRUE(order.UNlock());

    dbRuri_Art invoice;
    ASSERT_TRUE(invoice.append());
    EXPECT_TRUE(invoice.copyOrderPosition(order, QStringLiteral("000000007"), Date::fromYmd(2026, 5, 1),
                                          Date::fromYmd(2026, 5, 31)));
    ASSERT_TRUE(invoice.UNlock());

    // A fresh object reads the record back from the table, so the checks do not see values merely
    // buffered in the invoice object.
    dbRuri_Art copy;
    EXPECT_EQ(copy.A_RECHNR.value(), QStringLiteral("000000007"));
    EXPECT_EQ(copy.A_IDENT.value().trimmed(), QString());
    EXPECT_EQ(copy.A_AUFTRAG.value(), QStringLiteral("000000042"));
    EXPECT_EQ(copy.A_POSITION.value(), 7);
    EXPECT_EQ(copy.A_ANZAHL.value(), 2.5);
    EXPECT_EQ(copy.A_ART_ID.value(), 4711);
    EXPECT_EQ(copy.A_TEXT.value().trimmed(), QStringLiteral("Zelt vom 01.05.2026 bis 31.05.2026"));
    EXPECT_EQ(copy.A_GRUND_PR.value(), 12.5);
    EXPECT_EQ(copy.A_END_PR.value(), 31.25);
    EXPECT_EQ(copy.A_MWST.value(), 19.0);
    EXPECT_TRUE(copy.A_LEER2.value());
    EXPECT_EQ(copy.A_BILDER.value().trimmed(), QStringLiteral("Zelt.jpg"));
    EXPECT_EQ(copy.A_AKT_BEST.value(), 0.0);
    // The period goes into the copy only; the order keeps its placeholders and can be invoiced
    // again for another period.
    EXPECT_EQ(order.A_TEXT.value().trimmed(), QStringLiteral("Zelt vom ##VON## bis ##bis##"));
}

bool hasField(const db::TableSchema& schema, const char* name)
{
    return std::any_of(schema.fields.begin(), schema.fields.end(), [&](const db::FieldSpec& f) { return f.name == name; });
}

// The maps name their fields as text, so the compiler cannot notice a misspelt or renamed field.
// Both sides of each pair are therefore looked up in the schema of their own table. Offer to order
// has the same schema on both sides because both kinds of position are described by dbAuft_Art_VO.
TEST(PositionCopy, MapsOnlyFieldsTheTablesHave)
{
    const struct {
        const char* name;
        const std::vector<db::FieldCopy>* map;
        const db::TableSchema* from;
        const db::TableSchema* to;
    } maps[] = {
        {"order to invoice", &db::PositionCopy::orderToInvoice(), &dbAuft_Art_VO::schema(), &dbrech_art_vo::schema()},
        {"offer to order", &db::PositionCopy::offerToOrder(), &dbAuft_Art_VO::schema(), &dbAuft_Art_VO::schema()},
        {"order position to article", &db::PositionCopy::orderPositionToArticle(), &dbAuft_Art_VO::schema(),
         &dbMiet_Art_VO::schema()},
        {"invoice position to article", &db::PositionCopy::invoicePositionToArticle(), &dbrech_art_vo::schema(),
         &dbMiet_Art_VO::schema()},
        {"customer address", &dbMiet_Auf::customerAddress(), &dbkunden_vo::schema(), &dbMiet_Auf_VO::schema()},
    };
    for (const auto& m : maps) {
        // An empty map would pass the inner loop without a single check.
        EXPECT_FALSE(m.map->empty()) << m.name;
        for (const db::FieldCopy& field : *m.map) {
            EXPECT_TRUE(hasField(*m.from, field.from)) << m.name << ": " << field.from;
            EXPECT_TRUE(hasField(*m.to, field.to)) << m.name << ": " << field.to;
        }
    }
}

} // namespace
