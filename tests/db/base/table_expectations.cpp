/*
 * Compares table schemas with documented expectations and returns each difference as a line of
 * text, so one run can show several instead of stopping at the first. The work is split in two:
 * one comparison covers what a table file holds, the other what only the class declares, such as
 * file names, order and tag spelling. A third check needs no expectation and holds a schema to the
 * limits of the file format and to naming rules. These functions only return lines; the two expect
 * functions at the end turn them into GoogleTest failures.
 */
#include "table_expectations.h"

#include "platform/runtime/ascii_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace dbtest {
namespace {

// Takes an unsigned char because std::isupper and std::isdigit are undefined for negative values,
// which a plain char can hold. Lower-case letters fail, so text has to be upper-cased first unless
// they are meant to be rejected.
bool isNameCharacter(unsigned char c)
{
    return std::isupper(c) || std::isdigit(c) || c == '_';
}

// More than four characters means a name must precede the extension: "A.dbf" passes, ".dbf" does
// not. The size test also has to come first, since size() - 4 would wrap around for shorter names.
bool endsWithDbf(const std::string& name)
{
    return name.size() > 4 && upperName(name.substr(name.size() - 4)) == ".DBF";
}

bool isDescendingName(const std::string& tag)
{
    return tag.size() > 3 && upperName(tag.substr(tag.size() - 3)) == "-DC";
}

// The index-list base name a table's class names: its own, except for the two tables whose list
// entry names a file that never exists, so that they open without an active order.
std::string expectedIndexBaseName(const std::string& table)
{
    if (table == "TELV_UPDATE")
        return "TELV_UPDA";
    if (table == "F_BROWSER")
        return "F_BROWSE";
    return table;
}

// The fields a key names through "_FIELD->", upper-cased.
std::vector<std::string> keyFields(const std::string& key)
{
    static const std::string alias = "_FIELD->";
    std::vector<std::string> names;
    // Upper-casing the whole key lets "_field->" match as well as "_FIELD->".
    const std::string upperKey = upperName(key);
    for (auto at = upperKey.find(alias); at != std::string::npos; at = upperKey.find(alias, at)) {
        // Moves past the alias so that the next search cannot find the same place again. In
        // "UPPER(_FIELD->S_NR)" the name then starts at "S" and ends before ")".
        at += alias.size();
        const auto end = std::find_if_not(upperKey.begin() + static_cast<std::ptrdiff_t>(at), upperKey.end(),
                                          isNameCharacter);
        names.emplace_back(upperKey.begin() + static_cast<std::ptrdiff_t>(at), end);
    }
    return names;
}

bool isFieldName(const std::string& name)
{
    // A .dbf field descriptor has room for ten name characters. Digits and '_' are allowed only
    // after a leading letter.
    if (name.empty() || name.size() > 10 || !std::isupper(static_cast<unsigned char>(name[0])))
        return false;
    return std::all_of(name.begin(), name.end(), isNameCharacter);
}

// Both values share the one type T, so callers cast sizes and widths to int before comparing them.
// Nothing is added when the values agree.
template <typename T>
void differs(std::vector<std::string>& out, const std::string& what, const T& expected, const T& actual)
{
    if (expected != actual) {
        std::ostringstream line;
        line << std::boolalpha << what << ": expected " << expected << ", found " << actual;
        out.push_back(line.str());
    }
}

// Returns the rule a field breaks, or an empty text when it keeps the rule of its type.
std::string fieldProblem(const db::FieldSpec& f)
{
    const int width = f.length;
    const int dec = f.decimals;
    switch (f.type) {
    case 'C': return width >= 1 && dec == 0 ? "" : "character width 1..65535 without decimals";
    // Decimals need room for the point and one digit before it. Width 12 with 2 decimals passes;
    // width 3 with 2 fails because 2 > 1. At width 1 the limit is -1, so only 0 decimals pass.
    case 'N': return width >= 1 && width <= 20 && (dec == 0 || dec <= width - 2) ? "" : "numeric width 1..20, decimals <= width - 2";
    case 'D': return width == 8 && dec == 0 ? "" : "date width 8";
    case 'L': return width == 1 && dec == 0 ? "" : "logical width 1";
    case 'M': return width == 10 && dec == 0 ? "" : "memo width 10";
    default: return "type must be C, N, D, L or M";
    }
}

} // namespace

std::string upperName(std::string name)
{
    return platform::runtime::upperAscii(name);
}

void PrintTo(const ExpectedTable& table, std::ostream* out)
{
    *out << table.table;
}

FileStructure fileStructureOf(const db::TableSchema& schema)
{
    // The record length starts at 1 for the deletion flag that precedes the fields; widths 5, 300,
    // 12 and 1 give 319.
    FileStructure file{schema.fields, 1, schema.tags};
    for (const db::FieldSpec& f : schema.fields)
        file.recordLength += f.length;
    return file;
}

// Fields are matched by position and not by name, so two swapped fields are reported at both
// places.
std::vector<std::string> fileMismatches(const ExpectedTable& expected, const FileStructure& actual)
{
    std::vector<std::string> out;
    const std::string t = expected.table + " ";
    differs(out, t + "field count", expected.fieldCount, static_cast<int>(actual.fields.size()));
    for (const ExpectedField& e : expected.fields) {
        const std::string at = t + "field " + std::to_string(e.position);
        // A position outside the actual fields gets one line and is skipped; reading on would
        // index past the end of the vector.
        if (e.position < 1 || e.position > static_cast<int>(actual.fields.size())) {
            out.push_back(at + " (" + e.name + "): missing");
            continue;
        }
        const db::FieldSpec& a = actual.fields[e.position - 1];
        differs(out, at + " name", e.name, a.name);
        differs(out, at + " (" + e.name + ") type", std::string(1, e.type), std::string(1, a.type));
        differs(out, at + " (" + e.name + ") width", e.width, static_cast<int>(a.length));
        differs(out, at + " (" + e.name + ") decimals", e.decimals, static_cast<int>(a.decimals));
    }
    // Compared separately from the widths, because a structure read back from a file can carry a
    // length that is not their sum.
    differs(out, t + "record length", expected.recordLength, actual.recordLength);
    differs(out, t + "tag count", expected.tags.size(), actual.tags.size());
    // Only tags present on both sides are compared in detail. With two expected and one found, the
    // count line above reports the gap and tag 1 is still checked.
    for (std::size_t i = 0; i < std::min(expected.tags.size(), actual.tags.size()); ++i) {
        const ExpectedTag& e = expected.tags[i];
        const db::TagSpec& a = actual.tags[i];
        const std::string at = t + "tag " + std::to_string(i + 1) + " (" + e.name + ")";
        differs(out, at + " name", upperName(e.name), upperName(a.name));
        differs(out, at + " key", e.key, a.key);
        differs(out, at + " FOR", e.forExpr, a.forExpr);
        differs(out, at + " descending", e.descending, a.descending);
        differs(out, at + " unique", e.unique, a.unique);
    }
    return out;
}

// Texts are compared exactly, so "SAMPLE.DBF" differs from "Sample.dbf". A differing number of
// tags is not reported here but by fileMismatches, so a full comparison needs both.
std::vector<std::string> classMismatches(const ExpectedTable& expected, const db::TableSchema& actual)
{
    std::vector<std::string> out;
    const std::string t = expected.table + " ";
    differs(out, t + "table name", expected.table, actual.table);
    differs(out, t + "file name", expected.fileName, actual.fileName);
    differs(out, t + "created file name", expected.createName, actual.createName);
    differs(out, t + "index-list base name", expected.indexBaseName, actual.indexBaseName);
    differs(out, t + "order", expected.order, actual.order);
    differs(out, t + "typed accessors", expected.typed, actual.typed);
    // The index stores tag names in upper case; the class keeps the spelling it declares.
    for (std::size_t i = 0; i < std::min(expected.tags.size(), actual.tags.size()); ++i)
        differs(out, t + "tag " + std::to_string(i + 1) + " declared name", expected.tags[i].name, actual.tags[i].name);
    return out;
}

// Carries on after each problem, so one schema can yield several lines. Fields are read before
// tags because the key check needs the complete set of field names.
std::vector<std::string> wellFormedProblems(const db::TableSchema& schema)
{
    std::vector<std::string> out;
    const std::string t = schema.table + ": ";
    if (schema.table.empty())
        out.push_back("table without a name");
    // One of the two names may be empty, for a table that is only opened or only created, but not
    // both.
    if (schema.fileName.empty() && schema.createName.empty())
        out.push_back(t + "neither opened nor created");
    for (const std::string* name : {&schema.fileName, &schema.createName}) {
        if (name->empty())
            continue;
        if (!endsWithDbf(*name))
            out.push_back(t + "file name \"" + *name + "\" is no .dbf file");
        // Case is ignored here: "Sample.dbf" carries the name of table SAMPLE.
        if (upperName(*name) != upperName(schema.table) + ".DBF")
            out.push_back(t + "file name \"" + *name + "\" does not carry the table's name");
    }
    if (schema.fields.empty())
        out.push_back(t + "no fields");

    std::set<std::string> fieldNames;
    long recordLength = 1;
    for (const db::FieldSpec& f : schema.fields) {
        if (!isFieldName(f.name))
            out.push_back(t + "field name \"" + f.name + "\" is not 1..10 upper-case letters, digits, '_'");
        if (!fieldNames.insert(f.name).second)
            out.push_back(t + "field " + f.name + " twice");
        if (const std::string problem = fieldProblem(f); !problem.empty())
            out.push_back(t + "field " + f.name + ": " + problem);
        recordLength += f.length;
    }
    // The .dbf header stores the record length in 16 bits. A single character field of width 65535
    // passes its own check, yet with the deletion flag makes 65536 and is reported here.
    if (recordLength > 65535)
        out.push_back(t + "record longer than 65535 bytes");

    std::set<std::string> tagNames;
    for (const db::TagSpec& tag : schema.tags) {
        if (tag.name.empty() || tag.name.size() > 10)
            out.push_back(t + "tag name \"" + tag.name + "\" is not 1..10 characters");
        // Upper-cased before insertion, so "s01" and "S01" count as the same tag.
        if (!tagNames.insert(upperName(tag.name)).second)
            out.push_back(t + "tag " + tag.name + " twice");
        if (tag.key.empty())
            out.push_back(t + "tag " + tag.name + " without key");
        // Reports both directions: a descending tag without the "-DC" ending and an ascending tag
        // with it.
        if (tag.descending != isDescendingName(tag.name))
            out.push_back(t + "tag " + tag.name + ": descending exactly when the name ends in \"-DC\"");
        // The check builds a created table's keys from code blocks with blanks and braces removed;
        // files written by other programs keep theirs.
        if (!schema.createName.empty() && tag.key.find_first_of(" {}|") != std::string::npos)
            out.push_back(t + "tag " + tag.name + ": key holds a blank or a code-block character");
        // Only fields written with the alias are looked up; a key such as "UPPER( S_NR )" yields
        // no names and passes.
        for (const std::string& field : keyFields(tag.key))
            if (fieldNames.count(field) == 0)
                out.push_back(t + "tag " + tag.name + ": key names no field " + field);
    }
    // The order is the 1-based position of a tag, and 0 means none is active. With two tags, 0 to
    // 2 pass and 3 is reported.
    if (schema.order < 0 || schema.order > static_cast<int>(schema.tags.size()))
        out.push_back(t + "order " + std::to_string(schema.order) + " names no tag");
    if (schema.order > 0 && schema.indexBaseName.empty())
        out.push_back(t + "an order without an index-list entry");
    if (!schema.indexBaseName.empty() && schema.tags.empty())
        out.push_back(t + "an index-list entry without tags");
    // Only the schema's base name is upper-cased, so the table name itself has to be in upper case
    // to match.
    if (!schema.indexBaseName.empty() && upperName(schema.indexBaseName) != expectedIndexBaseName(schema.table))
        out.push_back(t + "index-list base name \"" + schema.indexBaseName + "\" is not \""
                      + expectedIndexBaseName(schema.table) + "\"");
    return out;
}

void expectTables(const std::vector<ExpectedTable>& expected, const std::vector<const db::TableSchema*>& tables)
{
    // Multisets ignore the sequence of the lists but keep duplicates, so a table listed twice on
    // one side shows up as a difference.
    std::multiset<std::string> want;
    for (const ExpectedTable& e : expected)
        want.insert(e.table);
    std::multiset<std::string> have;
    for (const db::TableSchema* s : tables)
        have.insert(s->table);
    EXPECT_EQ(want, have);

    for (const ExpectedTable& e : expected) {
        const auto found = std::find_if(tables.begin(), tables.end(),
                                        [&](const db::TableSchema* s) { return s->table == e.table; });
        // The set comparison above has already reported a missing table, and there is no schema to
        // dereference.
        if (found == tables.end())
            continue;
        for (const std::string& line : classMismatches(e, **found))
            ADD_FAILURE() << line;
        for (const std::string& line : fileMismatches(e, fileStructureOf(**found)))
            ADD_FAILURE() << line;
    }
}

void expectWellFormed(const std::vector<const db::TableSchema*>& tables)
{
    std::set<std::string> names;
    for (const db::TableSchema* s : tables) {
        // A repeated table is reported and its schema is still checked.
        EXPECT_TRUE(names.insert(s->table).second) << s->table << " listed twice";
        for (const std::string& line : wellFormedProblems(*s))
            ADD_FAILURE() << line;
    }
}

} // namespace dbtest
