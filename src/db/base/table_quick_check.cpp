/*
 * Looks at a table in steps and returns the first fault: opening, record count, fields, then the
 * index. Each step relies on the one before, since the index is opened with the environment and
 * record count of the table already checked. A lock held elsewhere ends the look without a fault.
 * The schema is optional, and without it the field and tag comparisons are left out.
 */
#include "db/base/table_quick_check.h"

#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "platform/runtime/ascii_case.h"

#include <QStringList>

namespace db {
namespace {

using platform::ErrorCode;

// How long the look waits for an index that another station is changing.
constexpr int kIndexPatienceMs = 2000;

// A key expression as compared: upper case, without blanks.
std::string keyForm(std::string_view key)
{
    // "Upper( Name )" and "UPPER(NAME)" both become "UPPER(NAME)", so spelling alone does not make
    // a tag count as missing.
    std::string out;
    for (char c : key)
        if (c != ' ')
            out.push_back(platform::runtime::upperAscii(c));
    return out;
}

std::optional<TableDamage> fieldFault(platform::dbf::Table& table, const TableSchema& schema)
{
    for (const FieldSpec& field : schema.fields) {
        auto index = table.fieldIndex(field.name);
        // A missing field yields 0, which differs from any type letter and which wrongField words
        // as missing. Only the type is compared, not length or decimals.
        const char found = index ? table.fields()[*index].type : 0;
        if (found != field.type)
            return TableDamageText::wrongField(table.path(), QString::fromStdString(field.name), field.type, found);
    }
    return std::nullopt;
}

std::optional<TableDamage> tagFault(platform::dbf::CdxIndex& index, const TableSchema& schema)
{
    QStringList missing;
    for (const TagSpec& tag : schema.tags) {
        const platform::dbf::CdxTag* held = index.findTag(tag.name);
        // A tag of the right name with another key counts as missing too. The loop goes on after a
        // miss, so one message names them all.
        if (!held || keyForm(held->keyExpression()) != keyForm(tag.key))
            missing.append(QString::fromStdString(tag.name));
    }
    if (missing.isEmpty())
        return std::nullopt;
    return TableDamageText::missingTags(index.path(), missing.join(QStringLiteral(", ")));
}

} // namespace

std::optional<TableDamage> TableQuickCheck::examine(const std::string& dbfPath, const TableSchema* schema,
                                                    platform::dbf::Env* env)
{
    using platform::dbf::Table;
    // Opened without the index, so that a damaged index cannot fail this step and is judged on its
    // own below.
    auto opened = Table::openWithoutIndex(dbfPath, platform::dbf::OpenOptions{.readOnly = true, .env = env});
    if (!opened) {
        if (opened.error().code == ErrorCode::Locked)
            return std::nullopt;
        return TableDamageText::of(dbfPath, opened.error());
    }
    Table& table = **opened;
    if (platform::Status counted = table.checkCount(); !counted)
        return TableDamageText::of(dbfPath, counted.error());
    if (schema)
        if (auto fault = fieldFault(table, *schema))
            return fault;
    const std::string& cdx = table.structuralIndexPath();
    if (cdx.empty()) {
        // No index file was found. That is a fault only if the schema declares tags or the table's
        // header is marked for an index.
        const bool wanted = (schema && !schema->tags.empty()) || table.header().hasStructuralIndex();
        if (wanted)
            return TableDamageText::missingIndex(platform::dbf::FileFinder::indexFileOf(dbfPath));
        return std::nullopt;
    }
    auto index = platform::dbf::CdxIndex::open(table.env(), cdx, table.records(),
                                               platform::dbf::CdxFileOptions{true, true, kIndexPatienceMs});
    if (!index) {
        // Still locked when the open gives up: the index is in use, which says nothing about
        // damage.
        if (index.error().code == ErrorCode::Locked)
            return std::nullopt;
        return TableDamageText::of(dbfPath, index.error());
    }
    if (schema)
        return tagFault(**index, *schema);
    return std::nullopt;
}

} // namespace db
