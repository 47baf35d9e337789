/*
 * Walks the database list once, read-only, and turns each record marked for the takeover into a
 * table file name.
 */
#include "update/takeover_tables.h"

#include "update/field_values.h"

#include "db/database/database.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"

#include <QString>

std::vector<std::string> takeoverTables(const std::string& currentFolder, bool keepPrintDefinitions)
{
    std::vector<std::string> tables;
    const std::string path = currentFolder + "TELV_Datenbanken.dbf";
    platform::dbf::OpenOptions options;
    options.readOnly = true;
    options.deletedHidden = true;
    auto list = platform::dbf::Table::open(platform::dbf::FileFinder::find(path).value_or(path), options);
    if (!list)
        return tables;
    // The loop also ends when a move fails; the names gathered until then are returned.
    for (platform::Status moved = (*list)->goTop(); moved && !(*list)->eof(); moved = (*list)->skip()) {
        auto name = (*list)->getText("DB_NAME");
        auto upd = (*list)->getLogical("UPD");
        // An unreadable field or a blank UPD counts as not marked.
        if (!name || !upd || !upd->value_or(false))
            continue;
        const QString listed = QString::fromStdString(update::trimmed(*name));
        // SYSDRUCK is left out in any spelling of upper and lower case, but only when the caller
        // asks for it.
        const bool kept = keepPrintDefinitions && listed.compare(QLatin1String("SYSDRUCK"), Qt::CaseInsensitive) == 0;
        if (listed.isEmpty() || kept)
            continue;
        tables.push_back(db::listedTableFile(listed).toStdString());
    }
    return tables;
}
