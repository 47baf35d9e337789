/*
 * Checks the table classes built on db::GeneratedTable: that their field members agree with their
 * schema, how they find and open their file, and how field values pass through the members. The
 * first fixture creates each DBF from the class's own schema, so table and class cannot drift
 * apart. The later part declares a typed class of its own and opens it over an indexed table, to
 * show when an order becomes active on opening.
 */
#include "db/base/dbf_browser.h"
#include "db/base/dbpw.h"
#include "db/base/dbsys.h"
#include "db/base/dbsysdbf.h"
#include "db/base/dbsysevent.h"
#include "db/base/dbtelv_update.h"
#include "db/base/dbuser.h"
#include "db/base/dbtelv_datenbanken.h"

#include "table_fixture.h"

#include <functional>
#include <memory>

using platform::dataserver::FieldValue;

namespace {

class GeneratedTables : public telv::test::TableFixture {
protected:
    // Copies name, type, length and decimals of each field from the schema. Values left out of a
    // row, or whole rows, are simply not given.
    void createFromSchema(const db::TableSchema& schema, const std::string& fileName,
                          const std::vector<std::vector<std::string>>& rows = {})
    {
        std::vector<platform::dbf::FieldDef> fields;
        for (const db::FieldSpec& f : schema.fields)
            fields.push_back({f.name, f.type, f.length, f.decimals});
        createTable(fileName, fields, rows);
    }
};

// In an untyped schema every member is Untyped, whatever its column type. In a typed one N, D and
// L have their own kinds, and any other letter, C included, counts as Text.
db::FieldMember::Kind expectedKind(const db::TableSchema& schema, char type)
{
    using Kind = db::FieldMember::Kind;
    if (!schema.typed)
        return Kind::Untyped;
    switch (type) {
    case 'N':
        return Kind::Number;
    case 'D':
        return Kind::Date;
    case 'L':
        return Kind::Logic;
    default:
        return Kind::Text;
    }
}

// Opening is held back in a function because the constructor opens the file at once, and the test
// creates that file only when it reaches the entry.
struct PatternClass {
    const db::TableSchema& schema;
    std::function<std::unique_ptr<db::GeneratedTable>()> open;
};

} // namespace

// Every class of the pattern: its field members are the schema's fields, in order, of the right kind.
TEST_F(GeneratedTables, MembersMatchTheirSchema)
{
    const PatternClass classes[] = {
        {dbSys_VO::schema(), [] { return std::make_unique<dbSYS>(); }},
        {dbTELV_Datenbanken_VO::schema(), [] { return std::make_unique<dbTELV_Datenbanken>(); }},
        {dbSysDBF_VO::schema(), [] { return std::make_unique<dbSYSdbf>(); }},
        {dbPW_VO::schema(), [] { return std::make_unique<dbPW>(); }},
        {dbSysEvent_VO::schema(), [] { return std::make_unique<dbSysEvent>(); }},
        {dbUser_vo::schema(), [] { return std::make_unique<dbUSER>(); }},
        {dbTELV_Update_VO::schema(), [] { return std::make_unique<dbTELV_UPDATE>(); }},
        {dbF_Browser_VO::schema(), [] { return std::make_unique<dbF_Browser>(); }},
    };
    for (const PatternClass& c : classes) {
        createFromSchema(c.schema, c.schema.fileName);
        const auto table = c.open();
        ASSERT_TRUE(table->Used()) << c.schema.table;
        const auto& members = table->members();
        // A differing count ends the test here, before the loop uses one index for both lists.
        ASSERT_EQ(members.size(), c.schema.fields.size()) << c.schema.table;
        for (std::size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i]->name(), c.schema.fields[i].name) << c.schema.table;
            EXPECT_EQ(members[i]->kind(), expectedKind(c.schema, c.schema.fields[i].type)) << members[i]->name();
        }
    }
}

TEST_F(GeneratedTables, HandWrittenClassOpensTheDataFoldersFileWithoutRegardToCase)
{
    // The file is found although its name is in lower case, and CNAME gives the name as it stands
    // on disk.
    createFromSchema(dbSys_VO::schema(), "sys.dbf", {{"A"}, {"B"}});
    dbSYS sys;
    ASSERT_TRUE(sys.Used());
    EXPECT_EQ(sys.CDBFPATH(), QString::fromStdString(m_folder.withSeparator()));
    EXPECT_EQ(sys.CNAME(), QStringLiteral("sys.dbf"));
    EXPECT_EQ(sys.RECNO(), 1u);
    // Reading starts at the first record, and the text is filled with blanks to the field width of
    // 10.
    EXPECT_EQ(sys.SYS.value(), FieldValue(QStringLiteral("A         ")));
    EXPECT_EQ(sys.label().caption, QStringLiteral("dbSys_VO"));
    EXPECT_TRUE(sys.OrderName().isEmpty());
}

TEST_F(GeneratedTables, OpensSharedUnlessShareIsFalse)
{
    createFromSchema(dbSys_VO::schema(), "SYS.DBF", {{"A"}});
    {
        // Two shared opens live side by side. The block closes both before the exclusive open,
        // which could not succeed while either was still there.
        dbSYS first;
        dbSYS second;
        EXPECT_TRUE(first.Used());
        EXPECT_TRUE(second.Used());
    }
    dbSYS exclusive(false);
    ASSERT_TRUE(exclusive.Used());
    m_messages.expectBox(QStringLiteral("Init(...) CLASS dbGrundServer"),
                         QStringLiteral("Die Datei >") + path("SYS.DBF")
                             + QStringLiteral("< kann nicht geöffnet werden:\r\nEine andere Station benutzt sie gerade allein."));
    // While the exclusive object lives, even a shared open is turned away, with one plain message
    // and no retry question.
    dbSYS refused;
    EXPECT_FALSE(refused.Used());
}

TEST_F(GeneratedTables, FieldSpecificationsTakeCaptionsFromTheFieldNames)
{
    createFromSchema(dbTELV_Datenbanken_VO::schema(), "TELV_Datenbanken.dbf");
    dbTELV_Datenbanken list;
    const auto rows = list.FieldDesc();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].symbol, QStringLiteral("DB_NAME"));
    // The caption is derived from the field name, while the help context joins the class label and
    // the unchanged field name with an underscore.
    EXPECT_EQ(rows[0].spec.label.caption, QStringLiteral("Db Name"));
    EXPECT_EQ(rows[0].spec.label.helpContext, QStringLiteral("dbTELV_Datenbanken_VO_DB_NAME"));
    EXPECT_EQ(rows[4].spec.type, 'N');
    EXPECT_EQ(rows[4].spec.length, 12);
    EXPECT_EQ(rows[4].spec.decimals, 2);
    // The server hands out the same derived captions, so a view that asks it directly sees no
    // difference.
    EXPECT_EQ(list.server().fieldSpec(QStringLiteral("D_ZAP")).label.caption, QStringLiteral("D Zap"));
    EXPECT_TRUE(list.IndexList().empty());
}

TEST_F(GeneratedTables, FieldMembersReadAndWriteTheirField)
{
    createFromSchema(dbTELV_Datenbanken_VO::schema(), "TELV_Datenbanken.dbf", {{"KUNDEN"}});
    dbTELV_Datenbanken list;
    // The record is locked before the members write to it.
    ASSERT_TRUE(list.RLOCK());
    EXPECT_EQ(list.L1.assign(QStringLiteral("frei")), FieldValue(QStringLiteral("frei")));
    EXPECT_EQ(list.L2.assign(12.5), FieldValue(12.5));
    ASSERT_TRUE(list.Commit());
    // assign gives back the value as passed, but value() reads the field, where text is padded;
    // hence the trimming.
    EXPECT_EQ(list.DB_NAME.value().toText().trimmed(), QStringLiteral("KUNDEN"));
    EXPECT_EQ(list.L2.value().toNumber(), 12.5);
}

TEST(GeneratedTableCaption, UnderscoresBecomeBlanksAndWordsAreCapitalised)
{
    // Each underscore becomes a blank, and each word keeps its first letter while the rest turns
    // to lower case: K_NUMMER gives K and Nummer.
    EXPECT_EQ(db::GeneratedTable::caption(QStringLiteral("K_NUMMER")), QStringLiteral("K Nummer"));
    EXPECT_EQ(db::GeneratedTable::caption(QStringLiteral("I_RECHNUM")), QStringLiteral("I Rechnum"));
    EXPECT_EQ(db::GeneratedTable::caption(QStringLiteral("BEMERKUNG")), QStringLiteral("Bemerkung"));
    EXPECT_EQ(db::GeneratedTable::caption(QStringLiteral("M_NR")), QStringLiteral("M Nr"));
}

namespace {

// The two schemas differ only in the index base name, so any difference between the tests that use
// them comes from that name alone. The flags on A01 come back through IndexList as ascending and
// without duplicates.
db::TableSchema artikelSchema(const char* indexBaseName)
{
    return db::TableSchema{"ARTIKEL", "Artikel.dbf", "Artikel.dbf",
                           {{"A_NR", 'C', 5}, {"A_PREIS", 'N', 10, 2}, {"A_AB", 'D', 8}, {"A_AKTIV", 'L', 1}},
                           {{"A01", "_FIELD->A_NR", "", false, true}, {"A02", "_FIELD->A_PREIS"}},
                           indexBaseName, 1, true};
}
const db::TableSchema kOwnIndex = artikelSchema("ARTIKEL");
const db::TableSchema kOtherIndex = artikelSchema("ARTIK");

// A typed table class as a table's own files declare one.
class dbArtikel_VO : public db::GeneratedTable {
public:
    // Schema and file are passed in so that one class can open the same table under either index
    // name.
    explicit dbArtikel_VO(const db::TableSchema& schema, const QString& file)
        : db::GeneratedTable(schema, "dbArtikel_VO", file, {}, {}, {}, Where::here())
    {
    }
    // The members are initialised in the order they are declared, after the base class, and each
    // passes itself on through this. Their order and names must therefore follow the schema's
    // field list.
    db::TextField A_NR{this, "A_NR"};
    db::NumberField A_PREIS{this, "A_PREIS"};
    db::DateField A_AB{this, "A_AB"};
    db::LogicField A_AKTIV{this, "A_AKTIV"};
};

class IndexedGeneratedTables : public telv::test::TableFixture {
protected:
    void SetUp() override
    {
        // The rows are deliberately out of key order: record 1 is 00300, while the first key of
        // A01 is 00100. The first value read thus tells whether an order is active.
        createTable("Artikel.dbf", {{"A_NR", 'C', 5, 0}, {"A_PREIS", 'N', 10, 2}, {"A_AB", 'D', 8, 0}, {"A_AKTIV", 'L', 1, 0}},
                    {{"00300"}, {"00100"}, {"00200"}});
        checkTables({&kOwnIndex});
    }
};

} // namespace

TEST_F(IndexedGeneratedTables, IndexListNamingTheTablesBaseNameOpensWithTheFirstTagActive)
{
    // ARTIKEL matches the base name of Artikel.dbf apart from case, so the first tag becomes
    // active and the table opens on its first key, which is record 2.
    dbArtikel_VO table(kOwnIndex, path("Artikel.dbf"));
    EXPECT_EQ(table.OrderName(), QStringLiteral("A01"));
    EXPECT_EQ(table.A_NR.value(), QStringLiteral("00100"));
    ASSERT_EQ(table.IndexList().size(), 1u);
    EXPECT_TRUE(table.IndexList()[0].tags[0].ascending);
    EXPECT_FALSE(table.IndexList()[0].tags[0].duplicates);
}

TEST_F(IndexedGeneratedTables, IndexListNamingAnotherBaseNameLeavesRecordOrder)
{
    // ARTIK does not match, so no tag is activated and the table opens on record 1.
    dbArtikel_VO table(kOtherIndex, path("Artikel.dbf"));
    EXPECT_EQ(table.OrderName(), QString());
    EXPECT_EQ(table.A_NR.value(), QStringLiteral("00300"));
    EXPECT_TRUE(table.SETORDER(QStringLiteral("A02")));  // the index itself is open
}

TEST_F(IndexedGeneratedTables, TypedMembersConvertToTheFieldsType)
{
    dbArtikel_VO table(kOwnIndex, path("Artikel.dbf"));
    ASSERT_TRUE(table.RLOCK());
    // Typed members take and return plain C++ values, so the results compare directly with a
    // number, a date and a bool, without a FieldValue in between.
    EXPECT_EQ(table.A_PREIS.assign(12.5), 12.5);
    EXPECT_EQ(table.A_AB.assign(platform::runtime::Date::fromYmd(2026, 12, 16)), platform::runtime::Date::fromYmd(2026, 12, 16));
    EXPECT_TRUE(table.A_AKTIV.assign(true));
    ASSERT_TRUE(table.Commit());
    // Reads the fields again after the commit, so the values come from the record and not from
    // what assign returned.
    EXPECT_EQ(table.A_PREIS.value(), 12.5);
    EXPECT_EQ(table.A_AB.value().year(), 2026);
    EXPECT_TRUE(table.A_AKTIV.value());
}
