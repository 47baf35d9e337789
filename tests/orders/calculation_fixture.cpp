/*
 * Writes and reads the order, invoice and settings tables of the calculation tests through the
 * program's own table classes. Records are written by change or append, which put the fields one
 * by one, commit and unlock; values come back through templates that seek a document number under
 * an index tag. The helpers that take a document number open a table object of their own, so no
 * record position carries over from one call to the next. A document has to be added before its
 * fields can be changed, and the settings record exists from the constructor on.
 */
#include "calculation_fixture.h"

#include "db/base/dbsysdbf.h"
#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"

namespace telv::test {

using platform::dataserver::FieldValue;

namespace {

// The number and price fields are parameters because the two position tables name them
// differently: A_AUFTRAG and A_PREIS for orders, A_RECHNR and A_GRUND_PR for invoices.
Fields positionFields(const char* numberField, const QString& number, const TestPosition& position, const char* price)
{
    Fields fields{{numberField, number},
                  {"A_ART_NR", position.artNr},
                  {"A_ANZAHL", position.anzahl},
                  {price, position.preis},
                  {"A_MWST", position.mwst},
                  {"A_EINHEIT", position.einheit}};
    // The further fields go last, so one that repeats a default wins: {"A_MWST", 7.0} is written
    // after the 19 and replaces it.
    fields.insert(fields.end(), position.more.begin(), position.more.end());
    return fields;
}

template <class Table>
FieldValue fieldOf(const QString& tag, const QString& number, const char* field)
{
    Table table;
    // An unknown tag and a number that is not found give the same empty value, so a test cannot
    // tell them apart.
    if (!table.SETORDER(tag) || !table.SEEK(number))
        return {};
    return table.FIELDGET(QString::fromLatin1(field));
}

template <class Table>
std::vector<FieldValue> fieldsOf(const QString& tag, const char* numberField, const QString& number, const char* field)
{
    std::vector<FieldValue> values;
    Table table;
    if (!table.SETORDER(tag) || !table.SEEK(number))
        return values;
    // SEEK lands on the first record of the number and the index keeps equal numbers together, so
    // the first different number ends the walk. EoF ends it when the number is the last one in the
    // table.
    while (!table.EoF() && table.FIELDGET(QString::fromLatin1(numberField)).toText() == number) {
        values.push_back(table.FIELDGET(QString::fromLatin1(field)));
        table.Skip();
    }
    return values;
}

template <class Table>
void changeFirst(const QString& tag, const QString& number, const Fields& fields)
{
    Table table;
    // A failed assertion leaves only this function; the calling test runs on with the record
    // unchanged.
    ASSERT_TRUE(table.SETORDER(tag));
    ASSERT_TRUE(table.SEEK(number));
    CalculationFixture::change(table, fields);
}

} // namespace

CalculationFixture::CalculationFixture()
{
    checkTables({&dbSysDBF_VO::schema(), &dbMiet_Auf_VO::schema(), &dbAuft_Art_VO::schema(),
                 &dbRuriVerw_VO::schema(), &dbrech_art_vo::schema()});
    dbSYSdbf settings;
    // setting and settingValue append nothing themselves, so they need this one record.
    append(settings, {{"S_STR8", "/"}, {"S_STR6", "1111"}});
}

void CalculationFixture::setting(const char* field, const FieldValue& value)
{
    // There is no seek: the freshly opened table is expected to stand on the record appended by
    // the constructor.
    dbSYSdbf settings;
    change(settings, {{field, value}});
}

FieldValue CalculationFixture::settingValue(const char* field)
{
    dbSYSdbf settings;
    return settings.FIELDGET(QString::fromLatin1(field));
}

void CalculationFixture::addOrder(const QString& auftrag, const Fields& fields)
{
    dbMiet_Auf orders;
    Fields all{{"A_AUFTRAG", auftrag}};
    all.insert(all.end(), fields.begin(), fields.end());
    append(orders, all);
}

void CalculationFixture::addOrderPosition(const QString& auftrag, const TestPosition& position)
{
    dbAuft_Art positions;
    append(positions, positionFields("A_AUFTRAG", auftrag, position, "A_PREIS"));
}

void CalculationFixture::addInvoice(const QString& rechnum, const Fields& fields)
{
    dbRURIVerw invoices;
    Fields all{{"I_RECHNUM", rechnum}};
    all.insert(all.end(), fields.begin(), fields.end());
    append(invoices, all);
}

void CalculationFixture::addInvoicePosition(const QString& rechnum, const TestPosition& position)
{
    dbRuri_Art positions;
    append(positions, positionFields("A_RECHNR", rechnum, position, "A_GRUND_PR"));
}

FieldValue CalculationFixture::orderField(const QString& auftrag, const char* field)
{
    return fieldOf<dbMiet_Auf>(QStringLiteral("MA03"), auftrag, field);
}

FieldValue CalculationFixture::invoiceField(const QString& rechnum, const char* field)
{
    return fieldOf<dbRURIVerw>(QStringLiteral("I03"), rechnum, field);
}

std::vector<FieldValue> CalculationFixture::orderPositions(const QString& auftrag, const char* field)
{
    return fieldsOf<dbAuft_Art>(QStringLiteral("AA01"), "A_AUFTRAG", auftrag, field);
}

std::vector<FieldValue> CalculationFixture::invoicePositions(const QString& rechnum, const char* field)
{
    return fieldsOf<dbRuri_Art>(QStringLiteral("RA01"), "A_RECHNR", rechnum, field);
}

void CalculationFixture::change(DBGRUNDSERVER& table, const Fields& fields)
{
    ASSERT_TRUE(table.RLOCK());
    // A NIL from FIELDPUT counts as a refused write. The assertion then names the field and
    // returns before Commit.
    for (const auto& [name, value] : fields)
        ASSERT_FALSE(table.FIELDPUT(QString::fromLatin1(name), value).isNil()) << name;
    ASSERT_TRUE(table.Commit());
    ASSERT_TRUE(table.UNlock());
}

void CalculationFixture::append(DBGRUNDSERVER& table, const Fields& fields)
{
    // Unlike change, this takes no RLOCK of its own, yet it ends with the same UNlock.
    ASSERT_TRUE(table.append());
    for (const auto& [name, value] : fields)
        ASSERT_FALSE(table.FIELDPUT(QString::fromLatin1(name), value).isNil()) << name;
    ASSERT_TRUE(table.Commit());
    ASSERT_TRUE(table.UNlock());
}

void CalculationFixture::changeOrderPosition(const QString& auftrag, const Fields& fields)
{
    changeFirst<dbAuft_Art>(QStringLiteral("AA01"), auftrag, fields);
}

void CalculationFixture::changeInvoice(const QString& rechnum, const Fields& fields)
{
    changeFirst<dbRURIVerw>(QStringLiteral("I03"), rechnum, fields);
}

void CalculationFixture::changeInvoicePosition(const QString& rechnum, const Fields& fields)
{
    changeFirst<dbRuri_Art>(QStringLiteral("RA01"), rechnum, fields);
}

} // namespace telv::test
