#include "db/base/tablehealth.h"

#include "platform/dbf/cdx_checker.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"

namespace db {

namespace {

QString reasonOf(const platform::Error& error)
{
    return QString::fromStdString(platform::describe(error));
}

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

// The table's file an error names in its context (the memo file, the index file), else the DBF.
QString faultyFile(const std::string& dbf, const platform::Error& error)
{
    using platform::dbf::FileFinder;
    for (const char* extension : {".fpt", ".cdx"}) {
        const auto file = FileFinder::find(FileFinder::withExtension(dbf, extension));
        if (file && error.context.starts_with(*file))
            return QString::fromStdString(*file);
    }
    return QString::fromStdString(dbf);
}

} // namespace

std::optional<TableDamage> TableHealth::examine(const QString& folder, const QString& baseName)
{
    const auto path = platform::dbf::FileFinder::find((folder + baseName + QStringLiteral(".DBF")).toStdString());
    if (!path)
        return std::nullopt;
    const QString dbf = QString::fromStdString(*path);
    auto table = platform::dbf::Table::open(*path, platform::dbf::OpenOptions{.readOnly = true});
    if (!table) {
        if (table.error().code == platform::ErrorCode::Locked)
            return std::nullopt;
        return TableDamage{faultyFile(*path, table.error()), reasonOf(table.error()), false};
    }
    platform::dbf::Table& t = **table;
    if (auto fault = recordFault(t))
        return TableDamage{faultyFile(*path, *fault), reasonOf(*fault), false};
    const QString cdx = QString::fromStdString(t.structuralIndexPath());
    if (t.indexError())
        return TableDamage{cdx, reasonOf(*t.indexError()), true};
    if (auto* index = dynamic_cast<platform::dbf::CdxIndex*>(t.index())) {
        if (platform::Status checked = platform::dbf::CdxChecker::check(*index); !checked)
            return TableDamage{cdx, reasonOf(checked.error()), true};
    }
    return std::nullopt;
}

} // namespace db
