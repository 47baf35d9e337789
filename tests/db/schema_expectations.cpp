/*
 * Compares declared table schemas with expectations written as short texts, and checks schemas
 * against general rules for names, widths, tags and orders. For a comparison, each expectation is
 * matched to a schema by table name, its texts are split and parsed into the FieldSpec and TagSpec
 * types that schemas use, and both sides are compared position by position. The rule check needs
 * no expectation and collects names in sets to find duplicates. Failures are recorded without
 * stopping, so one run reports many departures, each traced to its table, field or tag.
 */
#include "schema_expectations.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace db::test {
namespace {

// The parts are views into text, which must outlive them. Blanks around a part are cut off and
// empty parts dropped, so "A C1, B C2," gives two parts and an empty text none.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const auto end = text.find(separator);
        // For the last part end is npos, and substr then takes the rest.
        auto part = text.substr(0, end);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        if (!part.empty())
            parts.push_back(part);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

std::string upper(std::string_view text)
{
    std::string result(text);
    // toupper is defined only for unsigned char values and EOF, hence the parameter type of the
    // lambda.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

bool endsWith(std::string_view text, std::string_view tail)
{
    // The size is tested first because the subtraction would wrap around for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// "A_PREIS N7.2" -> {"A_PREIS", 'N', 7, 2}
FieldSpec parseField(std::string_view entry)
{
    const auto blank = entry.find(' ');
    const std::string_view format = entry.substr(blank + 1);
    FieldSpec field{std::string(entry.substr(0, blank)), format.front(), 0};
    const auto dot = format.find('.');
    // Without a point dot is npos, and the huge count takes all the remaining digits: C10 gives
    // 10. For N12.2 dot is 3, so two characters are taken and the length is 12. stoi throws when
    // there are no digits.
    field.length = static_cast<std::uint16_t>(std::stoi(std::string(format.substr(1, dot - 1))));
    if (dot != std::string_view::npos)
        field.decimals = static_cast<std::uint8_t>(std::stoi(std::string(format.substr(dot + 1))));
    return field;
}

// "I05=Str(_FIELD->I_DIFF)|unique" -> tag I05, unique; a name ending in "-DC" is descending.
TagSpec parseTag(std::string_view entry)
{
    const auto equals = entry.find('=');
    const auto bar = entry.find('|');
    // Without a bar the count wraps to a huge value and the key runs to the end. In I05=key|unique
    // the equals sign is at 3 and the bar at 7, so 7 - 3 - 1 = 3 characters are taken.
    TagSpec tag{.name = std::string(entry.substr(0, equals)),
                .key = std::string(entry.substr(equals + 1, bar - equals - 1)),
                .forExpr = ""};
    tag.descending = endsWith(tag.name, "-DC");
    tag.unique = bar != std::string_view::npos && entry.substr(bar + 1) == "unique";
    return tag;
}

// Lower-case letters do not count, so the key scan converts each character before asking.
bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

void expectWellFormedField(const FieldSpec& field)
{
    SCOPED_TRACE(field.name);
    EXPECT_FALSE(field.name.empty());
    // A dbf field descriptor has eleven bytes for the name, the last of them for the closing null.
    EXPECT_LE(field.name.size(), 10u);
    EXPECT_TRUE(!field.name.empty() && field.name.front() >= 'A' && field.name.front() <= 'Z');
    EXPECT_TRUE(std::all_of(field.name.begin(), field.name.end(), isNameCharacter));
    switch (field.type) {
    case 'C':
        EXPECT_GE(field.length, 1);
        break;
    case 'N':
        EXPECT_GE(field.length, 1);
        EXPECT_LE(field.length, 20);
        if (field.decimals > 0) {
            // At least one digit must fit before the point: N7.3 needs 5 of its 7 places, while
            // N3.2 would need 4 and fail.
            EXPECT_LE(field.decimals + 2, field.length);  // digits, point and decimals
        }
        break;
    case 'D':
        EXPECT_EQ(field.length, 8);
        break;
    case 'L':
        EXPECT_EQ(field.length, 1);
        break;
    case 'M':
        EXPECT_EQ(field.length, 10);
        break;
    default:
        ADD_FAILURE() << "type " << field.type;
    }
    if (field.type != 'N') {
        EXPECT_EQ(field.decimals, 0);
    }
}

// Every field a key names through "_FIELD->" is a field of the table.
void expectKeyFieldsExist(const TagSpec& tag, const std::set<std::string>& fieldNames)
{
    static constexpr std::string_view alias = "_FIELD->";
    std::string_view key = tag.key;
    // Each round removes the text up to and including the alias, so the search moves on and ends.
    // In Upper(_FIELD->B_ART_ID) the name then runs up to the closing bracket.
    for (auto at = key.find(alias); at != std::string_view::npos; at = key.find(alias)) {
        key.remove_prefix(at + alias.size());
        const auto length = std::find_if_not(key.begin(), key.end(), [](char c) {
                                return isNameCharacter(static_cast<char>(std::toupper(c)));
                            }) - key.begin();
        // Keys may spell a field in mixed case: M_VORgabe is looked up as M_VORGABE.
        EXPECT_TRUE(fieldNames.count(upper(key.substr(0, length))))
            << "tag " << tag.name << " names " << key.substr(0, length);
    }
}

// A table's files carry its own name, whatever the letter case.
void expectOwnName(const TableSchema& schema, std::string_view fileName)
{
    if (!fileName.empty()) {
        EXPECT_EQ(upper(fileName), schema.table + ".DBF");
    }
}

// Bytes of one record: the deletion flag and every field's width.
int recordLength(const TableSchema& schema)
{
    // A number's width already includes its point and decimals, so MWST has 1 + 2 + 7 + 30 + 1 +
    // 10 = 51 bytes.
    int length = 1;
    for (const auto& field : schema.fields)
        length += field.length;
    return length;
}

const TableSchema* findTable(const std::vector<const TableSchema*>& tables, std::string_view table)
{
    const auto found = std::find_if(tables.begin(), tables.end(),
                                    [&](const TableSchema* schema) { return schema->table == table; });
    // The name must match exactly, letter case included; nullptr tells expectTables to report the
    // table as missing.
    return found == tables.end() ? nullptr : *found;
}

void expectSchema(const TableSchema& schema, const TableExpectation& expected)
{
    EXPECT_EQ(schema.table, expected.table);
    EXPECT_EQ(schema.fileName, expected.fileName);
    EXPECT_EQ(schema.createName, expected.createName);
    EXPECT_EQ(schema.indexBaseName, expected.indexBaseName);
    EXPECT_EQ(schema.order, expected.order);
    EXPECT_EQ(schema.typed, expected.typed);
    EXPECT_EQ(schema.fields.size(), static_cast<std::size_t>(expected.fieldCount));
    if (expected.recordLength > 0) {
        EXPECT_EQ(recordLength(schema), expected.recordLength);
    }

    const auto fields = split(expected.fields, ',');
    // A slip in the expectation text shows up here and is not mistaken for a fault of the schema.
    EXPECT_EQ(fields.size(), static_cast<std::size_t>(expected.fieldCount)) << "expected field list";
    // The size checks above do not stop the test, so both bounds are needed to stay within the
    // shorter list.
    for (std::size_t i = 0; i < fields.size() && i < schema.fields.size(); ++i) {
        const FieldSpec want = parseField(fields[i]);
        const FieldSpec& have = schema.fields[i];
        SCOPED_TRACE("field " + std::to_string(i + 1) + " " + want.name);
        EXPECT_EQ(have.name, want.name);
        EXPECT_EQ(have.type, want.type);
        EXPECT_EQ(have.length, want.length);
        EXPECT_EQ(have.decimals, want.decimals);
    }

    const auto tags = split(expected.tags, ';');
    EXPECT_EQ(schema.tags.size(), tags.size());
    for (std::size_t i = 0; i < tags.size() && i < schema.tags.size(); ++i) {
        const TagSpec want = parseTag(tags[i]);
        const TagSpec& have = schema.tags[i];
        SCOPED_TRACE("tag " + std::to_string(i + 1) + " " + want.name);
        EXPECT_EQ(have.name, want.name);
        EXPECT_EQ(have.key, want.key);
        EXPECT_EQ(have.forExpr, "");
        EXPECT_EQ(have.descending, want.descending);
        EXPECT_EQ(have.unique, want.unique);
    }
}

} // namespace

void expectTables(const std::vector<const TableSchema*>& tables,
                  std::span<const TableExpectation> expected)
{
    // The lookup by name would not notice a schema that no row expects; the count does.
    EXPECT_EQ(tables.size(), expected.size());
    for (const auto& table : expected) {
        SCOPED_TRACE(std::string(table.table));
        const TableSchema* schema = findTable(tables, table.table);
        if (schema == nullptr)
            ADD_FAILURE() << "table missing";
        else
            expectSchema(*schema, table);
    }
}

void expectWellFormed(const std::vector<const TableSchema*>& tables)
{
    std::set<std::string> tableNames;
    for (const TableSchema* schema : tables) {
        SCOPED_TRACE(schema->table);
        EXPECT_TRUE(tableNames.insert(schema->table).second) << "table listed twice";
        EXPECT_FALSE(schema->fields.empty());
        EXPECT_FALSE(schema->fileName.empty() && schema->createName.empty());
        expectOwnName(*schema, schema->fileName);
        expectOwnName(*schema, schema->createName);

        std::set<std::string> fieldNames;
        for (const auto& field : schema->fields) {
            expectWellFormedField(field);
            // Names are compared in upper case, so two that differ only in letter case count as
            // the same field.
            EXPECT_TRUE(fieldNames.insert(upper(field.name)).second) << field.name << " twice";
        }

        std::set<std::string> tagNames;
        for (const auto& tag : schema->tags) {
            SCOPED_TRACE(tag.name);
            EXPECT_FALSE(tag.name.empty());
            EXPECT_LE(tag.name.size(), 10u);
            EXPECT_TRUE(tagNames.insert(upper(tag.name)).second) << "tag twice";
            EXPECT_FALSE(tag.key.empty());
            EXPECT_EQ(tag.descending, endsWith(tag.name, "-DC"));
            // Relies on fieldNames being complete, which is why the fields are gone through before
            // the tags.
            expectKeyFieldsExist(tag, fieldNames);
        }

        if (!schema->indexBaseName.empty()) {
            EXPECT_EQ(upper(schema->indexBaseName), schema->table);
        }
        EXPECT_GE(schema->order, 0);
        // The order is a position in the tag list counted from 1, with 0 for none, so a table with
        // three tags allows 0 to 3.
        EXPECT_LE(schema->order, static_cast<int>(schema->tags.size()));
        if (schema->order > 0) {
            EXPECT_FALSE(schema->indexBaseName.empty());
        }
        // An index base name without tags would name an index with nothing in it, so a table such
        // as FEIER must leave it empty.
        if (schema->tags.empty()) {
            EXPECT_TRUE(schema->indexBaseName.empty());
        }
    }
}

} // namespace db::test
