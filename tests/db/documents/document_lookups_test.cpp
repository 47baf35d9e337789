// The lookups by document number of orders, invoices and confirmations.
#include "db/documents/dbbestaeti.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruriverw.h"
#include "document_fixture.h"

#include <functional>

namespace {

using platform::runtime::Date;

// Dates are compared as text so that text and date lookups fit the same case structure.
QString german(Date date)
{
    return QString::fromStdString(date.toGerman());
}

// Chooses the class the test constructs. It has to agree with the class of the case's lookup,
// which casts to that class without a check.
enum class Table { Orders, Invoices, Confirmations };

// What a lookup returns and where it leaves its table.
enum class After { Unmoved, OnRecord, AtEnd };

struct LookupCase {
    const char* name;
    Table table;
    // Takes the common base, so lookups of three different classes can stand in one list.
    std::function<QString(DBGRUNDSERVER&)> lookup;
    QString orderBefore;  // selected before the call
    QString expected;     // dates in German form
    After after;
};

class DocumentLookups : public telv::test::DocumentFixture, public ::testing::WithParamInterface<LookupCase> {
protected:
    // The table objects are local, so they are gone before the test opens its own. A failed ASSERT
    // returns from this function only.
    void fill()
    {
        checkDocumentTables();
        dbMiet_Auf orders;
        // Record 2, where each case starts, is 000000042. The third number holds a letter, so that
        // a search in small letters has something to find.
        const std::vector<std::tuple<const char*, const char*, const char*, Date>> heads{
            {"000000041", "00007", "Meier", Date::fromYmd(2026, 3, 1)},
            {"000000042", "00012", "Schulz", Date::fromYmd(2026, 4, 5)},
            {"A00000043", "00000", "Zander", Date::fromYmd(2026, 5, 9)}};
        for (const auto& [number, customer, name, from] : heads) {
            ASSERT_TRUE(orders.append());
            orders.A_AUFTRAG.assign(QString::fromLatin1(number));
            orders.A_KUN_NR.assign(QString::fromLatin1(customer));
            orders.A_KUNNAME.assign(QString::fromLatin1(name));
            orders.A_RURI_VON.assign(from);
            ASSERT_TRUE(orders.UNlock());
        }
        dbRURIVerw invoices;
        // Customer, delivery customer and confirmation customer differ within a row, so a lookup
        // that read the wrong one would show. The second invoice leaves its delivery fields blank
        // and its date empty.
        const std::vector<std::tuple<const char*, const char*, const char*, const char*, const char*, Date>> rows{
            {"000000007", "00007", "000000001", "00008", "", Date::fromYmd(2026, 6, 1)},
            {"R00000008", "00012", "", "", "00013", Date()}};
        for (const auto& [number, customer, note, deliveryCustomer, confirmationCustomer, date] : rows) {
            ASSERT_TRUE(invoices.append());
            invoices.I_RECHNUM.assign(QString::fromLatin1(number));
            invoices.I_KUNNR.assign(QString::fromLatin1(customer));
            invoices.I_LIEF_NR.assign(QString::fromLatin1(note));
            invoices.I_LIEFKUN.assign(QString::fromLatin1(deliveryCustomer));
            invoices.I_BESTKUN.assign(QString::fromLatin1(confirmationCustomer));
            // A number that no case expects: GetBestaetigungsNummer has to answer with the 00013
            // from I_BESTKUN, and reading this field instead would fail.
            invoices.I_BEST_NR.assign(QStringLiteral("999999999"));
            invoices.I_RURI_DAT.assign(date);
            // The delivery date is the day after the invoice date, 2 June for 1 June, so the two
            // cannot be confused. An empty date stays empty.
            invoices.I_LIEF_DAT.assign(date.isEmpty() ? date : date.addDays(1));
            ASSERT_TRUE(invoices.UNlock());
        }
        dbBestaeti confirmations;
        // Number 000000007 is confirmed twice, on 2 June in record 1 and on 3 August in record 3;
        // the lookup is expected to return the first.
        const std::vector<std::pair<const char*, Date>> confirmed{
            {"000000007", Date::fromYmd(2026, 6, 2)}, {"R00000008", Date::fromYmd(2026, 7, 1)},
            {"000000007", Date::fromYmd(2026, 8, 3)}};
        for (const auto& [number, date] : confirmed) {
            ASSERT_TRUE(confirmations.append());
            confirmations.I_RECHNUM.assign(QString::fromLatin1(number));
            confirmations.I_DATUM.assign(date);
            ASSERT_TRUE(confirmations.UNlock());
        }
    }
};

// Binds a lookup and its argument into a function on the base class. The object passed in must
// really be a T, since static_cast does not check. The closure keeps only the argument's pointer,
// which is enough for the string literals used in the cases.
template <class T>
std::function<QString(DBGRUNDSERVER&)> text(QString (T::*lookup)(const QString&), const char* argument)
{
    return [=](DBGRUNDSERVER& t) { return (static_cast<T&>(t).*lookup)(QString::fromLatin1(argument)); };
}

// As above for lookups that return a date, which is turned into German text for the comparison.
template <class T>
std::function<QString(DBGRUNDSERVER&)> date(Date (T::*lookup)(const QString&), const char* argument)
{
    return [=](DBGRUNDSERVER& t) { return german((static_cast<T&>(t).*lookup)(QString::fromLatin1(argument))); };
}

// Has to stand before the cases: objects in one source file are initialised in the order of their
// definitions, and the cases copy this text.
const QString kNoDate = german(Date());

// Blank arguments must leave the table unmoved, while unknown numbers leave it at the end. The
// starting orders vary to show that a lookup finds its document from any of them: "  000000041 "
// is found from MA04, and "a00000043" from a descending order. Results keep the field's full
// width, so a name is padded to 50 characters and an unfilled customer number is five blanks.
const LookupCase kCases[] = {
    {"OrderCustomer", Table::Orders, text(&dbMiet_Auf::GetKundenNummer, "000000042"), "MA01", "00012", After::OnRecord},
    {"OrderCustomerPadded", Table::Orders, text(&dbMiet_Auf::GetKundenNummer, "  000000041 "), "MA04", "00007", After::OnRecord},
    {"OrderCustomerLowerCase", Table::Orders, text(&dbMiet_Auf::GetKundenNummer, "a00000043"), "MA10-DC", "00000", After::OnRecord},
    {"OrderCustomerInItsOwnOrder", Table::Orders, text(&dbMiet_Auf::GetKundenNummer, "000000041"), "MA03", "00007", After::OnRecord},
    {"OrderCustomerBlank", Table::Orders, text(&dbMiet_Auf::GetKundenNummer, "   "), "MA04", "", After::Unmoved},
    {"OrderCustomerNotFound", Table::Orders, text(&dbMiet_Auf::GetKundenNummer, "000000099"), "MA04", "", After::AtEnd},
    {"OrderDate", Table::Orders, date(&dbMiet_Auf::GetAngebotsdatum, "000000042"), "MA02", "05.04.2026", After::OnRecord},
    {"OrderDateBlank", Table::Orders, date(&dbMiet_Auf::GetAngebotsdatum, ""), "MA02", kNoDate, After::Unmoved},
    {"OrderDateNotFound", Table::Orders, date(&dbMiet_Auf::GetAngebotsdatum, "000000040"), "MA02", kNoDate, After::AtEnd},
    {"OrderName", Table::Orders, text(&dbMiet_Auf::GetKundenNachname, "000000041"), "MA01",
     QStringLiteral("Meier").leftJustified(50), After::OnRecord},
    {"InvoiceCustomer", Table::Invoices, text(&dbRURIVerw::GetKundenNummer, " 000000007"), "I06", "00007", After::OnRecord},
    {"InvoiceCustomerLowerCase", Table::Invoices, text(&dbRURIVerw::GetKundenNummer, "r00000008"), "I01", "00012", After::OnRecord},
    {"InvoiceCustomerBlank", Table::Invoices, text(&dbRURIVerw::GetKundenNummer, " "), "I06", "", After::Unmoved},
    {"InvoiceCustomerNotFound", Table::Invoices, text(&dbRURIVerw::GetKundenNummer, "000000009"), "I06", "", After::AtEnd},
    {"InvoiceDate", Table::Invoices, date(&dbRURIVerw::GetZezedazosDatum, "000000007"), "I03", "01.06.2026", After::OnRecord},
    {"InvoiceDateEmpty", Table::Invoices, date(&dbRURIVerw::GetZezedazosDatum, "R00000008"), "I02", kNoDate, After::OnRecord},
    {"DeliveryNote", Table::Invoices, text(&dbRURIVerw::GetLieferscheinNummer, "000000007"), "I01", "000000001", After::OnRecord},
    {"DeliveryDate", Table::Invoices, date(&dbRURIVerw::GetLIeferscheinDatum, "000000007"), "I08", "02.06.2026", After::OnRecord},
    {"DeliveryCustomer", Table::Invoices, text(&dbRURIVerw::GetLieferscheinKundenNummer, "000000007"), "I01", "00008", After::OnRecord},
    {"DeliveryCustomerNeverFilled", Table::Invoices, text(&dbRURIVerw::GetLieferscheinKundenNummer, "R00000008"), "I01", "     ", After::OnRecord},
    {"ConfirmationCustomer", Table::Invoices, text(&dbRURIVerw::GetBestaetigungsKundenNummer, "R00000008"), "I04", "00013", After::OnRecord},
    {"ConfirmationNumberIsItsCustomer", Table::Invoices, text(&dbRURIVerw::GetBestaetigungsNummer, "R00000008"), "I04", "00013", After::OnRecord},
    {"ConfirmationDateFirstOfTwo", Table::Confirmations, date(&dbBestaeti::GetBestaetigungsDatum, "000000007"), "", "02.06.2026", After::OnRecord},
    {"ConfirmationDateLowerCase", Table::Confirmations, date(&dbBestaeti::GetBestaetigungsDatum, " r00000008 "), "A01", "01.07.2026", After::OnRecord},
    {"ConfirmationDateBlank", Table::Confirmations, date(&dbBestaeti::GetBestaetigungsDatum, ""), "", kNoDate, After::Unmoved},
    {"ConfirmationDateNotFound", Table::Confirmations, date(&dbBestaeti::GetBestaetigungsDatum, "000000009"), "", kNoDate, After::AtEnd},
};

TEST_P(DocumentLookups, FindByTrimmedCapitalsAndRestoreTheOrder)
{
    const LookupCase& c = GetParam();
    // Must come before the table is opened, since it makes the files and writes the records.
    fill();
    std::unique_ptr<DBGRUNDSERVER> table;
    switch (c.table) {
    case Table::Orders: table = std::make_unique<dbMiet_Auf>(); break;
    case Table::Invoices: table = std::make_unique<dbRURIVerw>(); break;
    case Table::Confirmations: table = std::make_unique<dbBestaeti>(); break;
    }
    // The order is chosen first and the record second, so that the lookup starts from record 2
    // whatever the order.
    ASSERT_TRUE(table->SETORDER(c.orderBefore));
    ASSERT_TRUE(table->GoTo(2));
    // Read back from the table, not taken from the case, so the comparison after the lookup does
    // not depend on how the table spells the name.
    const QString orderBefore = table->OrderName();

    EXPECT_EQ(c.lookup(*table), c.expected);

    EXPECT_EQ(table->OrderName(), orderBefore);
    // For a record that was found, only the end is ruled out here; the returned value already
    // tells which record was read.
    switch (c.after) {
    case After::Unmoved: EXPECT_EQ(table->RECNO(), 2u); break;
    case After::OnRecord: EXPECT_FALSE(table->EoF()); break;
    case After::AtEnd: EXPECT_TRUE(table->EoF()); break;
    }
    m_messages.verify();
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, DocumentLookups, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
