/*
 * Tests a table in stages: find the file, open it read-only, read its memos, then look at its
 * index. The first fault ends the examination and is turned into a TableDamage for the file's
 * path.
 */
#include "db/base/tablehealth.h"

#include "platform/dbf/cdx_checker.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_check.h"

namespace db {

std::optional<TableDamage> TableHealth::examine(const QString& folder, const QString& baseName)
{
    const auto path = platform::dbf::FileFinder::find((folder + baseName + QStringLiteral(".DBF")).toStdString());
    if (!path)
        return std::nullopt;
    auto table = platform::dbf::Table::open(*path, platform::dbf::OpenOptions{.readOnly = true});
    if (!table) {
        // Must come before the general error return, or a table in use elsewhere would be named as
        // damaged.
        if (table.error().code == platform::ErrorCode::Locked)
            return std::nullopt;
        return TableDamageText::of(*path, table.error());
    }
    platform::dbf::Table& t = **table;
    if (platform::Status records = platform::dbf::TableCheck::checkMemos(t); !records)
        return TableDamageText::of(*path, records.error());
    // An index fault does not make the open fail, so it is asked for separately.
    if (t.indexError())
        return TableDamageText::of(*path, *t.indexError());
    // The cast gives null for a table without a compound index, which skips this check.
    if (auto* index = dynamic_cast<platform::dbf::CdxIndex*>(t.index())) {
        if (platform::Status checked = platform::dbf::CdxChecker::check(*index); !checked)
            return TableDamageText::of(*path, checked.error());
    }
    return std::nullopt;
}

} // namespace db
