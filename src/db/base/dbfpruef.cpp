#include "db/base/dbfpruef.h"

#include "db/base/datafolder.h"
#include "db/base/dbtelv_datenbanken.h"
#include "db/base/error_app.h"
#include "db/base/table_file.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_maintenance.h"
#include "platform/gui/message_service.h"
#include "util/dlglaufbalken.h"
#include "util/file_names.h"
#include "util/global_store.h"
#include "util/is_open_dbf.h"


namespace {

const QString kInfo = QStringLiteral("INFO!");

std::optional<std::string> existing(const QString& path)
{
    return platform::dbf::FileFinder::find(path.toStdString());
}

// Opens folder + base name + ".DBF" exclusively, with deleted records hidden. A damaged index,
// which would leave the table read-only, is left aside: the pack drops it, the index step builds it.
platform::Result<std::unique_ptr<platform::dbf::Table>> openTable(const QString& folder, const QString& baseName,
                                                                  platform::dbf::Env* env)
{
    const auto path = existing(folder + baseName + QStringLiteral(".DBF"));
    if (!path)
        return platform::makeError(platform::ErrorCode::NotFound, "no table", (folder + baseName).toStdString());
    platform::dbf::OpenOptions options;
    options.exclusive = true;
    options.deletedHidden = true;
    options.env = env;
    auto table = platform::dbf::Table::open(*path, options);
    if (table && (*table)->indexError()) {
        table->reset();
        return platform::dbf::Table::openWithoutIndex(*path, options);
    }
    return table;
}

using TagFailure = platform::dbf::CdxIndex::TagFailure;

std::vector<platform::dbf::TagDefinition> definitionsOf(const std::vector<db::TagSpec>& tags)
{
    std::vector<platform::dbf::TagDefinition> definitions;
    for (const db::TagSpec& tag : tags)
        definitions.push_back({tag.name, tag.key, tag.forExpr, tag.descending, tag.unique});
    return definitions;
}

// Whether `table`'s open index holds exactly `tags` (names and expressions compared as the index
// file keeps them: trimmed, in any case).
bool holdsTags(platform::dbf::Table& table, const std::vector<db::TagSpec>& tags)
{
    if (!table.index())
        return false;
    const auto same = [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).trimmed().compare(QString::fromStdString(b).trimmed(), Qt::CaseInsensitive) == 0;
    };
    const std::vector<platform::dbf::TagDefinition> held = table.index()->definitions();
    return held.size() == tags.size()
           && std::all_of(tags.begin(), tags.end(), [&](const db::TagSpec& tag) {
                  return std::any_of(held.begin(), held.end(), [&](const platform::dbf::TagDefinition& h) {
                      return same(h.name, tag.name) && same(h.key, tag.key) && same(h.forExpr, tag.forExpr)
                             && h.descending == tag.descending && h.unique == tag.unique;
                  });
              });
}

// Builds the table's compound index file anew with `tags` in their order, in one pass over the
// records. A tag that cannot be built (its key names a field the table lacks, a record's value
// cannot be read) is left out and the others are still built.
std::vector<TagFailure> buildIndex(platform::dbf::Table& table, const std::vector<db::TagSpec>& tags,
                                   const platform::dbf::WorkProgress& progress)
{
    auto leftOut = platform::dbf::CdxIndex::replacePossible(
        table.env(), platform::dbf::FileFinder::indexFileOf(table.path()), table.records(), definitionsOf(tags), progress);
    if (!leftOut)
        return {TagFailure{tags.empty() ? std::string() : tags.front().name, leftOut.error()}};
    return std::move(*leftOut);
}

// The box and the error-log line of a tag that was not built.
void reportTagFailure(const QString& baseName, const TagFailure& failure)
{
    const QString tag = QString::fromStdString(failure.tag);
    const QString reason = QString::fromStdString(platform::describe(failure.error));
    platform::gui::infoBox(kInfo, QStringLiteral("Index ") + tag + QStringLiteral(" von ") + baseName
                                      + QStringLiteral(" konnte nicht erstellt werden:\r\n") + reason);
    db::ERROR_APP(db::errorLogEntry(QDateTime::currentDateTime(), db::RoutineScope::chain()) + QStringLiteral(", ")
                  + baseName + QStringLiteral(" ") + tag + QStringLiteral(": ") + reason);
}

QString baseNameOf(const db::TableSchema& schema)
{
    return QString::fromStdString(FileBase(schema.createName));
}

} // namespace

DBFPRUEF::DBFPRUEF(const QString& table, bool reindex, bool pack, const db::CheckRegistry& methods,
                   platform::dbf::Env* env)
    : m_env(env)
{
    const QStringList tables = tableList();
    const QString name = table.trimmed().toUpper();
    if (name.isEmpty() || name == QLatin1String("ALLE")) {
        checkAll(tables, methods, reindex, pack);
        return;
    }
    for (const QString& entry : tables) {
        if (entry.startsWith(name)) {
            runMethod(methods, entry, reindex, pack);
            return;
        }
    }
    platform::gui::infoBox(QStringLiteral("ACHTUNG"), name + QStringLiteral("DBF ist nicht in DBF-PRÜFARRAY"));
}

DBFPRUEF::~DBFPRUEF() = default;

QStringList DBFPRUEF::tableList()
{
    QStringList tables;
    dbTELV_Datenbanken list;
    if (!list.Used())
        return tables;  // its missing-file box has been shown
    list.SuspendNotification();
    list.GoTop();
    while (!list.EoF()) {
        const QString name = list.DB_NAME.value().toText().trimmed().toUpper();
        if (!name.isEmpty())
            tables.append(name);
        list.Skip();
    }
    list.ResetNotification();
    list.Close();
    return tables;
}

void DBFPRUEF::checkAll(const QStringList& tables, const db::CheckRegistry& methods, bool reindex, bool pack)
{
    // Each table has its share of the bar, filled as its records are packed and indexed: a large
    // table takes many seconds.
    constexpr std::uint32_t kShare = 100;
    dlgLaufbalken progress(nullptr);
    progress.NextStep(1);
    progress.Count(static_cast<std::uint32_t>(tables.size()) * kShare);
    progress.EnableCancel(false);
    progress.Caption(QStringLiteral("Alle Indexe erneuern."));
    progress.Show();
    const platform::runtime::Value pending = GETGLOBAL("CPFLEGE");
    const bool takeoverPending = pending.type() == platform::runtime::ValueType::Text && pending.asText() == "ALTDATEN";
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const auto start = static_cast<std::uint32_t>(i) * kShare;
        std::uint32_t shown = start + 1;
        if (progress.Update(shown, QStringLiteral("Aktuelle Nr. ") + QString::number(i + 1)))
            break;
        m_progress = [&](std::uint64_t done, std::uint64_t whole) {
            const auto now = start + static_cast<std::uint32_t>(whole ? done * kShare / whole : 0);
            if (now > shown)
                progress.Update(shown = now);
        };
        // A pending data takeover has the update-command table open.
        if (takeoverPending && tables[i] == QLatin1String("TELV_UPDATE"))
            continue;
        runMethod(methods, tables[i], reindex, pack);
    }
    m_progress = nullptr;
    progress.EndDialog();
}

void DBFPRUEF::runMethod(const db::CheckRegistry& methods, const QString& name, bool reindex, bool pack)
{
    if (const db::CheckMethod* method = methods.find(name))
        (*method)(*this, reindex, pack);
    release();
}

void DBFPRUEF::CheckTable(const db::TableSchema& schema, bool reindex, bool pack)
{
    const QString folder = db::dataFolder();
    const QString base = baseNameOf(schema);
    if (CreateMissing(folder, schema))
        reindex = true;
    else if (!schema.tags.empty() && !existing(folder + base + QStringLiteral(".CDX")))
        reindex = true;  // every seek would find nothing without it
    reindex = DBFPack(folder, base, pack, reindex);
    if (!schema.tags.empty())
        DBFIndex(folder, base, reindex, schema.tags);
    release();
}

bool DBFPRUEF::CreateMissing(const QString& folder, const db::TableSchema& schema)
{
    const QString table = folder + baseNameOf(schema) + QStringLiteral(".DBF");
    if (platform::dbf::Table::exists(table.toStdString()))
        return false;
    const std::optional<std::string> emptied = existing(table);
    // A failure is the driver's to report; the steps that follow find no table.
    (void)db::createTableFile((folder + QString::fromStdString(schema.createName)).toStdString(), schema, m_env);
    // A file of 0 bytes held records once, unless a creation stopped: nobody loses them unawares.
    if (emptied) {
        const QString told = QStringLiteral("Die Tabelle ") + QString::fromStdString(*emptied)
                             + QStringLiteral(" war leer (0 Bytes) und ist leer neu angelegt worden: "
                                              "Datensätze, die sie hatte, sind verloren.");
        platform::gui::infoBox(QStringLiteral("ACHTUNG!"), told);
        db::ERROR_APP(db::errorLogEntry(QDateTime::currentDateTime(), db::RoutineScope::chain()) + QStringLiteral(", ") + told);
    }
    return true;
}

bool DBFPRUEF::DBFPack(const QString& folder, const QString& baseName, bool pack, bool reindex)
{
    if (!pack)
        return reindex;
    release();
    const QString inUse = baseName + QStringLiteral(" - Datei wurde nicht reorganisiert da Datei offen. \r\n.. ");
    if (IsOpenDBF((folder + baseName).toStdString())) {
        platform::gui::infoBox(kInfo, inUse);
        return false;
    }
    // The exclusive open closes the gap after the test: from here on nobody else gets the table.
    auto table = openTable(folder, baseName, m_env);
    if (!table) {
        if (table.error().code == platform::ErrorCode::Locked)
            platform::gui::infoBox(kInfo, inUse);
        else
            platform::gui::infoBox(kInfo, QStringLiteral("Datenbank  ") + baseName + QStringLiteral(" konnte nicht geöffnet werden!"));
        return false;
    }
    // The pack rebuilds the table's index with it, or removes an index it could not open.
    const bool indexed = (*table)->index() != nullptr;
    if (!platform::dbf::TableMaintenance::packWithProgress(**table, m_progress))
        return reindex || indexed;  // the table is as it was, or packed with its index not yet rebuilt
    m_held = std::move(*table);
    m_heldBase = baseName;
    return true;
}

bool DBFPRUEF::DBFIndex(const QString& folder, const QString& baseName, bool reindex,
                        const std::vector<db::TagSpec>& tags)
{
    if (!reindex)
        return reindex;
    db::RoutineScope routine("DBFPRUEF:DBFINDEX");
    std::unique_ptr<platform::dbf::Table> table;
    bool opened = true;
    if (m_held && m_heldBase == baseName) {
        table = std::move(m_held);
        // The pack has just built these tags from the packed records.
        if (holdsTags(*table, tags))
            return reindex;
    } else {
        release();
        const QString inUse = baseName + QStringLiteral(" - Index wurden nicht erneuert da Datei offen. \r\n.. ");
        if (IsOpenDBF((folder + baseName).toStdString())) {
            platform::gui::infoBox(kInfo, inUse);
            return false;
        }
        auto open = openTable(folder, baseName, m_env);
        if (!open && open.error().code == platform::ErrorCode::Locked) {
            platform::gui::infoBox(kInfo, inUse);
            return false;
        }
        opened = open.ok();
        if (opened)
            table = std::move(*open);
    }
    if (table)
        table->attachIndex(nullptr);
    bool deleted = true;
    platform::dbf::Env& env = platform::dbf::Env::chosen(m_env);
    if (const auto old = existing(folder + baseName + QStringLiteral(".CDX")); old && !env.remove(*old)) {
        platform::gui::infoBox(QStringLiteral("Achtung"),
                               folder + baseName + QStringLiteral(".CDX") + QStringLiteral(" Index konnte nicht gelöscht werden"));
        deleted = false;
    }
    if (!opened || !deleted) {
        platform::gui::infoBox(kInfo, QStringLiteral("Index von ") + baseName + QStringLiteral(" konnte nicht erstellt werden!"));
        return reindex;
    }
    const std::vector<TagFailure> failures = buildIndex(*table, tags, m_progress);
    for (const TagFailure& failure : failures)
        reportTagFailure(baseName, failure);
    return failures.empty() && reindex;
}

void DBFPRUEF::release()
{
    m_held.reset();
    m_heldBase.clear();
}
