// What the document tables' tags do with the values written through the table classes.
#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "document_fixture.h"

#include <QStringList>

namespace {

using platform::dataserver::ScopeEnd;
using platform::runtime::Date;

// Googletest builds a new fixture object for each test, so the constructor runs the check before
// each body and the table classes find their files.
class DocumentKeys : public telv::test::DocumentFixture {
protected:
    DocumentKeys() { checkDocumentTables(); }

    // One value of `field` per record in the order of `tag`, from the top.
    static QStringList walk(DBGRUNDSERVER& table, const QString& tag, const char* field)
    {
        // Selects the tag and reads to the end, so the caller's table is left in that order with
        // no current record.
        QStringList values;
        // An ASSERT cannot stand here, because it returns without a value and this function
        // returns a list.
        EXPECT_TRUE(table.SETORDER(tag)) << tag.toStdString();
        table.GoTop();
        // Character fields come back padded to their width; trimming lets the tests compare with
        // short literals.
        for (; !table.EoF(); table.Skip())
            values.append(table.FIELDGET(field).toText().trimmed());
        return values;
    }
};

// The document number is A_AUFTRAG in one table and A_RECHNR in the other, so the caller passes
// that member; the remaining fields share their names. The member must belong to the same table
// object, or the number would miss the appended record. A failed ASSERT leaves only this helper,
// not the calling test.
template <class Positions>
void addPosition(Positions& table, auto& number, const char* document, int position, const char* text)
{
    ASSERT_TRUE(table.append());
    number.assign(QString::fromLatin1(document));
    table.A_POSITION.assign(position);
    table.A_KURZTEXT.assign(QString::fromLatin1(text));
    ASSERT_TRUE(table.Commit());
    ASSERT_TRUE(table.UNlock());
}

// Order and invoice positions: the document number followed by the position number in three digits.
TEST_F(DocumentKeys, CompoundPositionKeysAndTheScopeOverOneDocument)
{
    dbAuft_Art orderPositions;
    dbRuri_Art invoicePositions;
    // Written out of order on purpose. Position 7 of document 000000042 gets the key 000000042007.
    // The neighbours 000000041001 and 000000043000 lie just outside the scope used below, and two
    // records share position 2.
    const std::vector<std::tuple<const char*, int, const char*>> rows{
        {"000000042", 7, "sieben"}, {"000000041", 1, "fremd"}, {"000000042", 1, "eins"},
        {"000000042", 2, "zwei"},   {"000000043", 0, "danach"}, {"000000042", 2, "zwei-b"}};
    for (const auto& [document, position, text] : rows) {
        addPosition(orderPositions, orderPositions.A_AUFTRAG, document, position, text);
        addPosition(invoicePositions, invoicePositions.A_RECHNR, document, position, text);
    }
    struct Case {
        // A pointer to the common base lets both tables go through the same steps, with fields
        // read by name.
        DBGRUNDSERVER* table;
        QString byDocument;
        QString byPosition;
    };
    for (const Case& c : {Case{&orderPositions, "AA01", "AA01A"}, Case{&invoicePositions, "RA01", "RA01A"}}) {
        SCOPED_TRACE(c.byPosition.toStdString());
        ASSERT_TRUE(c.table->SETORDER(c.byPosition));
        // The limits 000 and 999 take in every three-digit position of document 000000042 and
        // nothing of its neighbours.
        ASSERT_TRUE(c.table->ORDERSCOPE(ScopeEnd::Top, QStringLiteral("000000042000")));
        ASSERT_TRUE(c.table->ORDERSCOPE(ScopeEnd::Bottom, QStringLiteral("000000042999")));
        QStringList inScope;
        for (c.table->GoTop(); !c.table->EoF(); c.table->Skip())
            inScope.append(c.table->FIELDGET("A_KURZTEXT").toText().trimmed());
        // Both records at position 2 have the key 000000042002 and follow in record order, the
        // fourth record before the sixth.
        EXPECT_EQ(inScope, (QStringList{"eins", "zwei", "zwei-b", "sieben"}));
        EXPECT_TRUE(c.table->SEEK(QStringLiteral("000000042007")));
        EXPECT_EQ(c.table->FIELDGET("A_KURZTEXT").toText().trimmed(), QStringLiteral("sieben"));
        // Both ends are lifted again so that the searches below run over the whole table.
        c.table->ORDERSCOPE(ScopeEnd::Top, std::nullopt);
        c.table->ORDERSCOPE(ScopeEnd::Bottom, std::nullopt);

        // By document: a seek finds the first position, reading on while the number matches finds all.
        ASSERT_TRUE(c.table->SETORDER(c.byDocument));
        ASSERT_TRUE(c.table->SEEK(QStringLiteral("000000042")));
        int count = 0;
        // The tag's first letter tells the tables apart: AA01 reads A_AUFTRAG, RA01 reads
        // A_RECHNR. The end test comes first, so no field is read past the last record.
        while (!c.table->EoF() && c.table->FIELDGET(c.byDocument.startsWith('A') ? "A_AUFTRAG" : "A_RECHNR").toText()
                                      == QLatin1String("000000042")) {
            ++count;
            c.table->Skip();
        }
        EXPECT_EQ(count, 4);
        // One above the highest stored number, so there is nothing to match.
        EXPECT_FALSE(c.table->SEEK(QStringLiteral("000000044")));
        // Some windows name the tags in small letters.
        ASSERT_TRUE(c.table->SETORDER(c.byPosition.toLower()));
        EXPECT_EQ(c.table->OrderName().toUpper(), c.byPosition);
    }
}

TEST_F(DocumentKeys, EmptyDatesComeFirstUnderDToS)
{
    dbRURIVerw invoices;
    const std::vector<std::pair<const char*, Date>> rows{{"000000001", Date::fromYmd(2026, 3, 5)},
                                                         {"000000002", Date()},
                                                         {"000000003", Date::fromYmd(2025, 12, 31)},
                                                         {"000000004", Date()}};
    for (const auto& [number, booked] : rows) {
        ASSERT_TRUE(invoices.append());
        invoices.I_RECHNUM.assign(QString::fromLatin1(number));
        // Both date fields get the same value, so one expected list serves all three tags.
        invoices.I_R_BUCH.assign(booked);
        invoices.I_RURI_DAT.assign(booked);
        ASSERT_TRUE(invoices.UNlock());
    }
    // DToS turns a date into year, month and day digits and an empty date into blanks, which sort
    // before digits. The two empty ones come first in record order, then 20251231, then 20260305.
    const QStringList expected{"000000002", "000000004", "000000003", "000000001"};
    EXPECT_EQ(walk(invoices, "I04", "I_RECHNUM"), expected);
    EXPECT_EQ(walk(invoices, "I06", "I_RECHNUM"), expected);
    EXPECT_EQ(walk(invoices, "I07", "I_RECHNUM"), expected);
}

TEST_F(DocumentKeys, DescendingTwinsListInReverse)
{
    dbMiet_Auf orders;
    // In record order none of the fields walked below is sorted up or down, so a walk that ignored
    // its tag would fail. The dates rise with the document numbers, from 1 January for 000000001
    // to 1 March for 000000003.
    const std::vector<std::tuple<const char*, const char*, const char*, const char*, Date>> rows{
        {"000000002", "00020", "Meier", "ANGEBOT", Date::fromYmd(2026, 2, 1)},
        {"000000001", "00030", "Albers", "VORLAGE", Date::fromYmd(2026, 1, 1)},
        {"000000003", "00010", "Zander", "IN ARBEIT", Date::fromYmd(2026, 3, 1)}};
    for (const auto& [number, customer, name, status, until] : rows) {
        ASSERT_TRUE(orders.append());
        orders.A_AUFTRAG.assign(QString::fromLatin1(number));
        orders.A_KUN_NR.assign(QString::fromLatin1(customer));
        orders.A_KUNNAME.assign(QString::fromLatin1(name));
        orders.A_STATUS.assign(QString::fromLatin1(status));
        orders.A_RURI_BIS.assign(until);
        ASSERT_TRUE(orders.UNlock());
    }
    const struct {
        const char* tag;
        const char* field;
        QStringList ascending;
    } cases[] = {
        {"MA02", "A_KUN_NR", {"00010", "00020", "00030"}},
        {"MA03", "A_AUFTRAG", {"000000001", "000000002", "000000003"}},
        {"MA04", "A_KUNNAME", {"Albers", "Meier", "Zander"}},
        {"MA07", "A_AUFTRAG", {"000000001", "000000002", "000000003"}},
        {"MA10", "A_STATUS", {"ANGEBOT", "IN ARBEIT", "VORLAGE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(walk(orders, c.tag, c.field), c.ascending);
        // No two orders share a value in a walked field, so the reversed list is unambiguous;
        // equal keys would raise the question of their order among themselves.
        QStringList reversed = c.ascending;
        std::reverse(reversed.begin(), reversed.end());
        // The descending tag has the same name with -DC added: MA02 gives 00010, 00020, 00030 and
        // MA02-DC gives 00030, 00020, 00010.
        EXPECT_EQ(walk(orders, QString::fromLatin1(c.tag) + "-DC", c.field), reversed);
    }
}

TEST_F(DocumentKeys, UniqueOutstandingAmountTagHoldsOneEntryPerAmount)
{
    dbRURIVerw invoices;
    // Five invoices with three amounts: 5.5 in records 1 and 3, 0 in records 2 and 5, and -3 in
    // record 4. Under the unique tag records 3 and 5 are therefore not reached.
    const std::vector<std::pair<const char*, double>> rows{
        {"000000001", 5.5}, {"000000002", 0}, {"000000003", 5.5}, {"000000004", -3}, {"000000005", 0}};
    for (const auto& [number, open] : rows) {
        ASSERT_TRUE(invoices.append());
        invoices.I_RECHNUM.assign(QString::fromLatin1(number));
        invoices.I_DIFF.assign(open);
        ASSERT_TRUE(invoices.UNlock());
    }
    // The first record of each amount stands for it; the key is text, so a minus sign sorts last.
    EXPECT_EQ(walk(invoices, "I05", "I_RECHNUM"), (QStringList{"000000002", "000000001", "000000004"}));
    // The count under another tag shows that the records left out of I05 are still in the table.
    EXPECT_EQ(walk(invoices, "I03", "I_RECHNUM").size(), 5);
}

TEST_F(DocumentKeys, NewOrderObjectsStandInTheBlankFirstOrderInRecordSequence)
{
    {
        // The block ends the life of the writing object, so the order and position tested below
        // are those of a newly opened one.
        dbMiet_Auf orders;
        for (const char* number : {"000000003", "000000001", "000000002"}) {
            ASSERT_TRUE(orders.append());
            orders.A_AUFTRAG.assign(QString::fromLatin1(number));
            ASSERT_TRUE(orders.UNlock());
        }
    }
    dbMiet_Auf orders;
    EXPECT_EQ(orders.OrderName().toUpper(), QStringLiteral("MA01"));
    EXPECT_EQ(orders.RECNO(), 1u);
    // The numbers were stored as 3, 1, 2; a list sorted by number would begin with 000000001 and
    // fail.
    EXPECT_EQ(walk(orders, "MA01", "A_AUFTRAG"), (QStringList{"000000003", "000000001", "000000002"}));
}

TEST_F(DocumentKeys, LogicalKeysPutFalseBeforeTrue)
{
    dbMiet_Auf orders;
    const std::vector<std::pair<const char*, bool>> rows{
        {"000000001", true}, {"000000002", false}, {"000000003", true}, {"000000004", false}};
    for (const auto& [number, inArrears] : rows) {
        ASSERT_TRUE(orders.append());
        orders.A_AUFTRAG.assign(QString::fromLatin1(number));
        orders.A_LEER2.assign(inArrears);
        ASSERT_TRUE(orders.UNlock());
    }
    // The two false records, 2 and 4, come before the true ones, 1 and 3; within each value the
    // record order holds.
    EXPECT_EQ(walk(orders, "MA09", "A_AUFTRAG"), (QStringList{"000000002", "000000004", "000000001", "000000003"}));
}

} // namespace
