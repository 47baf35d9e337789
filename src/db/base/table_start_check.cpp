#include "db/base/table_start_check.h"

#include "db/base/dbfpruef.h"
#include "db/base/error_app.h"
#include "db/base/routinescope.h"
#include "db/base/table_quick_check.h"
#include "platform/dbf/file_finder.h"
#include "platform/gui/message_service.h"
#include "util/file_names.h"

#include <QDateTime>
#include <filesystem>
#include <set>

namespace db {
namespace {

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

const QString kTitle = QStringLiteral("ACHTUNG!");

bool agreed(const QString& text)
{
    return platform::gui::questionBox(kTitle, text, MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes;
}

// One table to look at: its file, and the name and structure of its check method.
struct Checked {
    std::string file;
    QString listName;
    const TableSchema* schema = nullptr;
    const CheckRegistry* registry = nullptr;
};

QString baseNameOf(const TableSchema& schema)
{
    return QString::fromStdString(FileBase(schema.createName.empty() ? schema.fileName : schema.createName));
}

// The tables of the database list that have a check method with a structure, each once.
std::vector<Checked> tablesOf(const QString& folder, const CheckRegistry& registry)
{
    std::vector<Checked> tables;
    std::set<std::string> seen;
    for (const QString& name : DBFPRUEF::tableList()) {
        const TableSchema* schema = registry.schemaOf(name);
        if (!schema)
            continue;
        const auto file = platform::dbf::FileFinder::find((folder + baseNameOf(*schema) + QStringLiteral(".DBF")).toStdString());
        if (file && seen.insert(*file).second)
            tables.push_back({*file, name, schema, &registry});
    }
    return tables;
}

// A table file left with 0 bytes: the table check makes it anew once the user agrees, or the
// start ends so that it can be brought back from a backup. False: the start ends.
bool offerNewTable(const Checked& table, const QString& told)
{
    if (!agreed(told + QStringLiteral("\r\nSoll die Tabelle jetzt leer neu angelegt werden? Mit „Nein“ wird das "
                                      "Programm verlassen, damit die Datei aus einer Datensicherung zurückgeholt "
                                      "werden kann.")))
        return false;
    // Nothing is lost with a file of 0 bytes; without it the table check makes the table as missing.
    std::error_code error;
    std::filesystem::remove(table.file, error);
    DBFPRUEF check(table.listName, false, false, *table.registry);
    return true;
}

// A damaged or missing index: the table check builds it anew when the user agrees (a missing one
// is built by the start's table check anyway).
void offerNewIndex(const Checked& table, const TableDamage& damage, const QString& told)
{
    if (table.schema->tags.empty()) {
        platform::gui::infoBox(kTitle, told + QStringLiteral("\r\nDie Tabelle kann nur gelesen werden, solange die "
                                                             "Indexdatei da ist."));
        return;
    }
    if (!platform::dbf::FileFinder::find(damage.file.toStdString())) {
        platform::gui::infoBox(kTitle, told + QStringLiteral("\r\nSie wird jetzt neu aufgebaut."));
        return;
    }
    if (!agreed(told + QStringLiteral("\r\nSoll der Index jetzt neu aufgebaut werden? Bis dahin kann die Tabelle "
                                      "nur gelesen werden.")))
        return;
    DBFPRUEF check(table.listName, true, false, *table.registry);
    if (const auto left = TableQuickCheck::examine(table.file, table.schema))
        platform::gui::infoBox(kTitle, QStringLiteral("Der Index der Tabelle ") + QString::fromStdString(table.file)
                                           + QStringLiteral(" konnte nicht neu aufgebaut werden:\r\n") + left->reason);
}

// Names the damage of one table and offers its repair. False: the start ends.
bool report(const Checked& table, const TableDamage& damage)
{
    ERROR_APP(errorLogEntry(QDateTime::currentDateTime(), RoutineScope::chain()) + QStringLiteral(", ")
              + TableDamageText::logText(damage));
    const QString told = QStringLiteral("Die Tabelle ") + QString::fromStdString(table.file)
                         + QStringLiteral(" ist beschädigt:\r\n") + damage.reason;
    switch (damage.kind) {
    case TableDamage::Kind::EmptyTable:
        return offerNewTable(table, told);
    case TableDamage::Kind::Index:
        offerNewIndex(table, damage, told);
        return true;
    case TableDamage::Kind::Table:
        break;
    }
    platform::gui::infoBox(kTitle, told + QStringLiteral("\r\nSie kann erst wieder benutzt werden, wenn ihre Dateien "
                                                         "aus einer Datensicherung zurückgeholt sind."));
    return true;
}

} // namespace

bool TableStartCheck::run(const QString& folder, const CheckRegistry& registry)
{
    RoutineScope routine("TABLESTARTCHECK:RUN");
    for (const Checked& table : tablesOf(folder, registry))
        if (const auto damage = TableQuickCheck::examine(table.file, table.schema))
            if (!report(table, *damage))
                return false;
    return true;
}

} // namespace db
