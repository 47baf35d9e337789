/*
 * Compiles expressions against a RecordLayout and evaluates them directly on record bytes, the way
 * index keys are built. Compiling ties each field name to its place in the record; a RawRecord is
 * then pointed at the bytes, and the same expression can be evaluated for one record after
 * another. The tests check the resulting keys, the handling of blank and damaged fields, the reuse
 * of the output buffer and the agreement of evaluateText() with evaluate(). The last ones use a
 * scope that converts its fields itself and one without fields.
 */
#include "platform/xbase/expression.h"
#include "platform/xbase/raw_record.h"
#include "platform/xbase/record_layout.h"

#include "test_tables.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::xbase;
using xbase_test::oem;

namespace {

// A record of K_NACHNAME C 10, A_POSITION N 3, I_RURI_DAT D 8, I_DIFF N 12.2 after the flag byte.
RecordLayout layout()
{
    RecordLayout l("AUFTRAG");
    l.addField("K_NACHNAME", 'C', 10);
    l.addField("A_POSITION", 'N', 3);
    l.addField("I_RURI_DAT", 'D', 8);
    l.addField("I_DIFF", 'N', 12, 2);
    return l;
}

} // namespace

TEST(RecordBinding, KeysComeStraightFromTheRecordBytes)
{
    const RecordLayout l = layout();
    // The leading 1 is the flag byte, which makes 34 bytes in all.
    EXPECT_EQ(l.recordLength(), 1u + 10 + 3 + 8 + 12);
    // The fields follow each other without separators, so the 7 of A_POSITION touches the date.
    // The conversion matters for the offsets too: in UTF-8 the ü would take two bytes and shift
    // every later field by one.
    const std::string record = oem(" müller      720261224      -12.50");
    RawRecord raw;
    raw.set(record.data(), 3);
    struct Row {
        const char* text;
        const char* key;
    };
    const Row rows[] = {
        {"Upper(_FIELD->K_NACHNAME)", "MÜLLER    "},
        {"DToS(_FIELD->I_RURI_DAT)", "20261224"},
        {"Upper(_FIELD->K_NACHNAME)+StrZero(_FIELD->A_POSITION,3,0)", "MÜLLER    007"},
        {"Str(_FIELD->I_DIFF)", "      -12.50"},
        {"Str(AUFTRAG->A_POSITION,9,0)", "        7"},
        {"PadL(Trim(K_NACHNAME),8,'0')", "00müller"},
    };
    std::string key;
    for (const Row& row : rows) {
        const auto expression = Expression::compile(row.text, l);
        ASSERT_TRUE(expression.ok()) << row.text << ": " << expression.error().message;
        ASSERT_TRUE(expression->evaluateText(raw, key).ok()) << row.text;
        EXPECT_EQ(key, oem(row.key)) << row.text;
    }
    EXPECT_EQ(*Expression::compile("_FIELD->I_DIFF", l)->evaluateNumber(raw), -12.5);
    EXPECT_EQ(Expression::compile("I_RURI_DAT", l)->evaluateDate(raw)->toKey(), "20261224");
    // A numeric expression is not turned into text implicitly; a key on a number has to use Str or
    // StrZero.
    EXPECT_EQ(Expression::compile("A_POSITION", l)->evaluateText(raw, key).error().code, ErrorCode::Type);
}

TEST(RecordBinding, EmptyDateGivesEightBlanksAndBadBytesAreCorruption)
{
    const RecordLayout l = layout();
    // An all-blank record is valid: the date reads as empty and the number as 0.
    std::string record(l.recordLength(), ' ');
    RawRecord raw;
    raw.set(record.data(), 1);
    std::string key;
    const auto dtos = Expression::compile("DToS(I_RURI_DAT)", l);
    ASSERT_TRUE(dtos->evaluateText(raw, key).ok());
    EXPECT_EQ(key, "        ");
    EXPECT_EQ(*Expression::compile("A_POSITION", l)->evaluateNumber(raw), 0.0);

    // Offset 11 skips the flag byte and the ten bytes of K_NACHNAME. The replacement has the same
    // length, so the string keeps its buffer, and raw, which was given only a pointer, sees the
    // new bytes without another set().
    record.replace(11, 3, "1x2");
    const auto bad = Expression::compile("StrZero(A_POSITION,3,0)", l)->evaluateText(raw, key);
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().code, ErrorCode::Corruption);
    EXPECT_NE(bad.error().message.find("A_POSITION"), std::string::npos);
}

TEST(RecordBinding, ReusedBufferKeepsItsCapacity)
{
    const RecordLayout l = layout();
    const std::string record = " Meier     012        0.00";
    RawRecord raw;
    raw.set(record.data(), 1);
    const auto expression = Expression::compile("Upper(K_NACHNAME)+StrZero(A_POSITION,3,0)", l);
    std::string key;
    // Reserves more than the 13 bytes of the key. If evaluateText() fills the given string in
    // place, the address taken below stays the same through all three rounds; a new string per
    // record would change it.
    key.reserve(64);
    const char* storage = key.data();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(expression->evaluateText(raw, key).ok());
        // Equality in every round also shows that the old content is replaced, not appended to.
        EXPECT_EQ(key, "MEIER     012");
    }
    EXPECT_EQ(key.data(), storage);
}

TEST(RecordBinding, OtherAliasesAreUnknown)
{
    const RecordLayout l = layout();
    // The alias and the field name are matched regardless of case, but an alias other than the
    // layout's own is refused while compiling.
    EXPECT_TRUE(Expression::compile("auftrag->k_nachname", l).ok());
    EXPECT_FALSE(Expression::compile("KUNDEN->K_NACHNAME", l).ok());
}

TEST(RecordBinding, FlatKeyPathAgreesWithTheTree)
{
    RecordLayout l("AUFTRAG");
    l.addField("K_NACHNAME", 'C', 10);
    l.addField("A_POSITION", 'N', 3);
    l.addField("I_RURI_DAT", 'D', 8);
    l.addField("I_DIFF", 'N', 12, 2);
    const char* texts[] = {
        "Upper(_FIELD->K_NACHNAME)",
        "Lower(K_NACHNAME)+'|'+K_NACHNAME",
        "DToS(I_RURI_DAT)+Str(I_DIFF)+StrZero(A_POSITION,3,0)",
        "Str(A_POSITION,9,0)+StrZero(I_DIFF,12,2)+Str(I_DIFF,5)",
        "StrZero(A_POSITION,2)",
    };
    // An ordinary record, one with umlauts, a negative number and an amount too wide for
    // Str(I_DIFF,5), an entirely blank one, and one whose A_POSITION holds 1x2, so that
    // expressions reading it fail.
    const std::string records[] = {
        oem(" müller      720261224      -12.50"),
        oem(" ÄÖÜ ßabcde-1 20240229 99999999.99"),
        std::string(l.recordLength(), ' '),
        oem(" abc       1x2        0        1.5"),
    };
    RawRecord raw;
    std::string key;
    for (const char* text : texts) {
        const auto expression = Expression::compile(text, l);
        ASSERT_TRUE(expression.ok()) << text;
        for (const std::string& record : records) {
            // Guards the hand-counted strings above: a wrong blank or a two-byte umlaut would move
            // the fields.
            ASSERT_EQ(record.size(), l.recordLength());
            raw.set(record.data(), 1);
            const auto flat = expression->evaluateText(raw, key);
            const auto tree = expression->evaluate(raw);
            // Both ways must succeed or fail together before either result is read; on failure
            // even the messages have to match.
            ASSERT_EQ(flat.ok(), tree.ok()) << text << " on '" << record << "'";
            if (flat.ok())
                EXPECT_EQ(key, tree->asText()) << text;
            else
                EXPECT_EQ(flat.error().message, tree.error().message) << text;
        }
    }
}

namespace {

// A caller that converts fields itself (as a data server does for memo fields).
class MemoTable : public Scope, public RecordContext {
public:
    // Knows a single field, and only without an alias. The comparison uses capitals because the
    // compiler looks names up in capitals. The index 4 put into the slot is what fieldValue()
    // later receives to recognise the field.
    Result<FieldSlot> findField(std::string_view alias, std::string_view name) const override
    {
        if (!alias.empty() || name != "K_MEMO")
            return makeError(ErrorCode::NotFound, "unknown");
        return FieldSlot{0, 4, FieldLayout{'M', 0, 10, 0}, false};
    }
    // This class supplies no record buffer, so the text can reach the expression only through this
    // method.
    Result<runtime::Value> fieldValue(const FieldSlot& slot) const override
    {
        if (slot.index != 4)
            return makeError(ErrorCode::NotFound, "unknown");
        return runtime::Value::text("eine lange Notiz");
    }
};

} // namespace

TEST(RecordBinding, FieldsTheCallerConvertsComeThroughFieldValue)
{
    MemoTable table;
    const auto upper = Expression::compile("Upper(K_MEMO)", table);
    ASSERT_TRUE(upper.ok());
    std::string text;
    ASSERT_TRUE(upper->evaluateText(table, text).ok());
    EXPECT_EQ(text, "EINE LANGE NOTIZ");
    // The length is that of the converted text, 16 characters, and not the 10 given in the field
    // layout.
    EXPECT_EQ(Expression::compile("Len(K_MEMO)", table)->evaluate(table)->asNumber(), 16.0);
}

TEST(RecordBinding, LiteralListsNeedNoTable)
{
    // A layout without fields and a plain RecordContext are enough as long as the expression names
    // no field or variable.
    const RecordLayout noFields;
    const RecordContext nothing;
    const auto list = Expression::compile("{{'K_NEU', 'C', 10, 0}, {'K_BETRAG', 'N', 12, 2}}", noFields);
    ASSERT_TRUE(list.ok());
    const auto value = list->evaluate(nothing);
    ASSERT_TRUE(value.ok());
    ASSERT_EQ(value->type(), runtime::ValueType::Array);
    const auto& second = (*value->asArray())[1];
    EXPECT_EQ((*second.asArray())[0].asText(), "K_BETRAG");
    EXPECT_EQ((*second.asArray())[3].asNumber(), 2.0);
    // Without quotes K_NEU is a name to look up, and since nothing is found, compiling already
    // fails.
    EXPECT_EQ(Expression::compile("{'a', K_NEU}", noFields).error().code, ErrorCode::Syntax);
}
