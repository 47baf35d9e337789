/*
 * Joins the system, master, document and settings tables into one database. The two register
 * functions pass the caller's registry on to each group in turn, while allTables() chains the
 * groups' lists into one. listedTable() searches that list by name, and listedTableFile() turns
 * its result into a file name.
 */
#include "db/database/database.h"

#include "db/base/system_table_checks.h"
#include "db/base/table_registry.h"
#include "db/documents/document_pick_fillers.h"
#include "db/documents/document_table_checks.h"
#include "db/documents/document_table_registry.h"
#include "db/master/master_pick_fillers.h"
#include "db/master/master_table_checks.h"
#include "db/master/master_table_registry.h"
#include "db/settings/settings_pick_fillers.h"
#include "db/settings/settings_table_checks.h"
#include "db/settings/settings_table_registry.h"

namespace db {

void registerTableChecks(CheckRegistry& registry)
{
    registerSystemTableChecks(registry);
    registerMasterTableChecks(registry);
    registerDocumentTableChecks(registry);
    registerSettingsTableChecks(registry);
}

void registerPickFillers(PickFillers& fillers)
{
    registerMasterPickFillers(fillers);
    registerDocumentPickFillers(fillers);
    registerSettingsPickFillers(fillers);
}

const std::vector<const TableSchema*>& allTables()
{
    // The lambda runs once, on the first call. The order of the groups is also the search order of
    // listedTable(), so the earlier of two equal table names would win.
    static const std::vector<const TableSchema*> tables = [] {
        std::vector<const TableSchema*> all;
        for (const auto* list : {&systemTables(), &masterTables(), &documentTables(), &settingsTables()})
            all.insert(all.end(), list->begin(), list->end());
        return all;
    }();
    return tables;
}

const TableSchema* listedTable(const QString& listName)
{
    // Trimming and the alias come first: " ruriverw " is searched as "RECHVERW", any other name as
    // itself without outer blanks.
    const QString name = listName.trimmed().compare(QLatin1String("RURIVerw"), Qt::CaseInsensitive) == 0
                             ? QStringLiteral("RECHVERW")
                             : listName.trimmed();
    for (const TableSchema* schema : allTables())
        if (name.compare(QString::fromStdString(schema->table), Qt::CaseInsensitive) == 0)
            return schema;
    return nullptr;
}

QString listedTableFile(const QString& listName)
{
    const TableSchema* schema = listedTable(listName);
    if (!schema)
        return (listName.trimmed() + QStringLiteral(".dbf")).toLower();
    // createName steps in only when the structure has no fileName.
    return QString::fromStdString(schema->fileName.empty() ? schema->createName : schema->fileName).toLower();
}

} // namespace db
