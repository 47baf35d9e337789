// The generated classes of the document tables against their structures, opened through the
// hand-written classes.
#include "db/documents/dbauft_art.h"
#include "db/documents/dbbestaeti.h"
#include "db/documents/dbblitzpau.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "db/documents/dbzahlbem.h"
#include "db/base/fieldmember.h"
#include "document_fixture.h"

#include <functional>
#include <memory>

namespace {

using db::FieldMember;

// The schema's type letter decides the expected kind, but only for a typed table.
FieldMember::Kind kindOf(const db::FieldSpec& field, bool typed)
{
    // An untyped schema makes every member Untyped whatever its letter, so this comes before the
    // switch.
    if (!typed)
        return FieldMember::Kind::Untyped;
    switch (field.type) {
    case 'N': return FieldMember::Kind::Number;
    case 'D': return FieldMember::Kind::Date;
    case 'L': return FieldMember::Kind::Logic;
    // Other letters, such as C and M, count as text.
    default: return FieldMember::Kind::Text;
    }
}

class DocumentClasses : public telv::test::DocumentFixture {};

TEST_F(DocumentClasses, DeclareEveryFieldOnceInFileOrderAndOpenOnTheirFirstOrder)
{
    checkDocumentTables();
    const struct {
        // A function, not an object: constructing the class opens its file, which must wait until
        // the check has made it.
        std::function<std::unique_ptr<db::GeneratedTable>()> open;
        // Compared with the upper-cased order name, so entries here have to be in capitals.
        const char* order;
    } classes[] = {
        {[] { return std::make_unique<dbMiet_Auf>(); }, "MA01"},
        {[] { return std::make_unique<dbAuft_Art>(); }, "AA01"},
        {[] { return std::make_unique<dbRURIVerw>(); }, "I01"},
        {[] { return std::make_unique<dbRuri_Art>(); }, "RA01"},
        {[] { return std::make_unique<dbBlitzPau>(); }, ""},
        {[] { return std::make_unique<dbBestaeti>(); }, "A01"},
        {[] { return std::make_unique<dbZahlBem>(); }, ""},
    };
    for (const auto& c : classes) {
        const auto table = c.open();
        const db::TableSchema& schema = table->tableSchema();
        SCOPED_TRACE(schema.table);
        ASSERT_TRUE(table->Used());
        EXPECT_EQ(table->OrderName().toUpper(), QString::fromLatin1(c.order));
        // The loop below uses one index for both lists, so unequal sizes must end the test here.
        ASSERT_EQ(table->members().size(), schema.fields.size());
        for (std::size_t i = 0; i < schema.fields.size(); ++i) {
            EXPECT_EQ(table->members()[i]->name(), schema.fields[i].name);
            EXPECT_EQ(table->members()[i]->kind(), kindOf(schema.fields[i], schema.typed)) << schema.fields[i].name;
        }
        const auto rows = table->FieldDesc();
        // Guards the front() calls below, which need at least one row.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().spec.label.helpContext, table->className() + "_" + rows.front().name);
    }
    m_messages.verify();
}

TEST_F(DocumentClasses, HelpContextsKeepTheClassSpelling)
{
    checkDocumentTables();
    // The literal pins what the test above only compares with className(): the prefix is
    // dbrech_art_vo, not the C++ name dbRuri_Art.
    EXPECT_EQ(dbRuri_Art().FieldDesc().front().spec.label.helpContext, QStringLiteral("dbrech_art_vo_A_IDENT"));
    EXPECT_EQ(dbRURIVerw().FieldDesc().front().spec.label.helpContext, QStringLiteral("dbRuriVerw_VO_I_RECHNUM"));
    EXPECT_EQ(dbZahlBem().FieldDesc().front().spec.label.helpContext, QStringLiteral("dbzahlbem_vo_BEMERKUNG"));
    // The index counts from zero, so this is the 52nd row; a field added before it moves the
    // caption to another index.
    EXPECT_EQ(dbMiet_Auf().FieldDesc()[51].spec.label.caption, QStringLiteral("A S1 Mwst"));
}

} // namespace
