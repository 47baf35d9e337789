/*
 * Turns plain text rows into table files and back, so that the update tests can state data and
 * expectations in the same form. Writing goes through an exclusively opened table and sets each
 * field by its type; reading opens without the index and trims what is not a memo. Failures are
 * reported through GoogleTest from inside the helpers, and an ASSERT here ends only the helper,
 * not the test that called it.
 */
#include "update_fixture.h"

#include "platform/dbf/table.h"
#include "update/parameter_literal.h"

#include <gtest/gtest.h>

namespace telv::test {

using platform::dbf::Table;

// EXPECT is used because ASSERT cannot return a value. After a failure the caller gets an empty
// value.
platform::runtime::Value literal(const char* text)
{
    auto value = ParameterLiteral::read(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(platform::runtime::Value());
}

void makeTable(const std::filesystem::path& path, const std::vector<platform::dbf::FieldDef>& fields,
               const std::vector<Row>& rows)
{
    ASSERT_TRUE(Table::create(path.string(), fields).ok()) << path;
    platform::dbf::OpenOptions options;
    options.exclusive = true;
    auto opened = Table::open(path.string(), options);
    ASSERT_TRUE(opened.ok());
    Table& table = **opened;
    for (const Row& row : rows) {
        ASSERT_TRUE(table.append().ok());
        for (const auto& [name, text] : row) {
            // "*" sorts before letters in the map, so the record is marked as deleted first and
            // its fields are filled afterwards. Any text under this key deletes it.
            if (name == "*") {
                ASSERT_TRUE(table.deleteRecord().ok());
                continue;
            }
            const std::size_t i = *table.fieldIndex(name);
            platform::Status put = platform::success();
            switch (table.fields()[i].type) {
            // An empty text stores no number at all, which is different from 0.
            case 'N': put = table.putNumber(i, text.empty() ? std::nullopt : std::optional<double>(std::stod(text))); break;
            case 'D': put = table.putDate(i, text); break;
            case 'L': put = table.putLogical(i, text == "T"); break;
            case 'M': put = table.putMemo(i, text); break;
            default: put = table.putText(i, text);
            }
            ASSERT_TRUE(put.ok()) << name << ": " << put.error().message;
        }
        ASSERT_TRUE(table.commit().ok());
    }
    ASSERT_TRUE(table.close().ok());
}

std::vector<Row> readRows(const std::filesystem::path& path, bool withDeleted)
{
    std::vector<Row> rows;
    platform::dbf::OpenOptions options;
    options.readOnly = true;
    options.deletedHidden = !withDeleted;
    auto opened = Table::openWithoutIndex(path.string(), options);
    EXPECT_TRUE(opened.ok()) << path;
    if (!opened)
        return rows;
    Table& table = **opened;
    for (auto moved = table.goTop(); moved.ok() && !table.eof(); moved = table.skip()) {
        Row row;
        for (std::size_t i = 0; i < table.fields().size(); ++i) {
            const auto& field = table.fields()[i];
            std::string text;
            if (field.type == 'M')
                text = *table.getMemo(i);
            else {
                text = *table.getText(i);
                const std::size_t first = text.find_first_not_of(' ');
                // A field of blanks alone becomes an empty text; otherwise blanks go from both
                // ends, so "  7 " gives "7".
                text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
            }
            row[field.name] = text;
        }
        if (table.deleted())
            row["*"] = "deleted";
        rows.push_back(row);
    }
    return rows;
}

// A table that cannot be opened gives an empty list, so a test comparing the field count fails on
// it.
std::vector<platform::dbf::FieldDef> structureOf(const std::filesystem::path& path)
{
    platform::dbf::OpenOptions options;
    options.readOnly = true;
    auto opened = Table::openWithoutIndex(path.string(), options);
    return opened ? (*opened)->header().structure() : std::vector<platform::dbf::FieldDef>{};
}

} // namespace telv::test
