#include "db/base/tablehealth.h"

#include "platform/dbf/cdx_checker.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"

namespace db {

namespace {

// A fault of the records or their memos.
std::optional<platform::Error> recordFault(platform::dbf::Table& table)
{
    auto count = table.recordCount();
    if (!count)
        return count.error();
    const auto& fields = table.fields();
    for (std::uint32_t recno = 1; recno <= *count; ++recno) {
        auto record = table.readRecord(recno);
        if (!record)
            return record.error();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].type != 'M')
                continue;
            if (auto memo = table.readMemo(*record, i); !memo)
                return memo.error();
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TableDamage> TableHealth::examine(const QString& folder, const QString& baseName)
{
    const auto path = platform::dbf::FileFinder::find((folder + baseName + QStringLiteral(".DBF")).toStdString());
    if (!path)
        return std::nullopt;
    auto table = platform::dbf::Table::open(*path, platform::dbf::OpenOptions{.readOnly = true});
    if (!table) {
        if (table.error().code == platform::ErrorCode::Locked)
            return std::nullopt;
        return TableDamageText::of(*path, table.error());
    }
    platform::dbf::Table& t = **table;
    if (auto fault = recordFault(t))
        return TableDamageText::of(*path, *fault);
    if (t.indexError())
        return TableDamageText::of(*path, *t.indexError());
    if (auto* index = dynamic_cast<platform::dbf::CdxIndex*>(t.index())) {
        if (platform::Status checked = platform::dbf::CdxChecker::check(*index); !checked)
            return TableDamageText::of(*path, checked.error());
    }
    return std::nullopt;
}

} // namespace db
