/*
 * Builds a new data folder and then names it in this station's settings file. run checks the
 * arguments, lets install do the work, adds the demo data on request and turns to the settings
 * file last, so a failed installation never gets named there. Inside install the order matters:
 * the folder goes into the global "DBF", a few tables are made directly, the table check follows,
 * and the shipped records come after it. The first step that fails ends the run, and what was
 * written before it stays on disk.
 */
#include "tools/telv_install.h"

#include "admin/program_folders.h"
#include "admin/programminfo.h"
#include "db/base/dbfpruef.h"
#include "db/base/dbpw_vo.h"
#include "db/base/dbsys_vo.h"
#include "db/base/dbsysdbf.h"
#include "db/base/dbtelv_datenbanken_vo.h"
#include "db/base/dbtelv_update_vo.h"
#include "db/base/table_file.h"
#include "db/database/database.h"
#include "db/master/master_records.h"
#include "db/settings/print_definitions.h"
#include "db/settings/settings_records.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "tools/demo_data.h"
#include "util/getsysdbf.h"
#include "util/global_store.h"
#include "util/ini_file.h"
#include "util/version.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <functional>

namespace tools {
namespace {

using platform::dbf::Table;

// Tables whose records are the new version's own: a data takeover never copies them.
bool takenOver(const QString& name)
{
    // The result becomes the UPD flag in writeDatabaseList: false for "telv_update" in any letter
    // case, true for "Kunden".
    return name.compare(QLatin1String("TELV_UPDATE"), Qt::CaseInsensitive) != 0
           && name.compare(QLatin1String("TELV_Datenbanken"), Qt::CaseInsensitive) != 0;
}

// Appends one record, lets `fill` write its fields, commits and releases it.
bool appendRecord(Table& table, const std::function<bool(Table&)>& fill)
{
    // The chain fixes the order: fill runs only on a record that was appended, and commit only
    // when fill accepted all its fields. After a failure neither commit nor unlock runs here, and
    // the callers give the table up.
    return table.append().ok() && fill(table) && table.commit().ok() && table.unlockAll().ok();
}

} // namespace

const QStringList& TelvInstall::databaseList()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QStringList names{
        QStringLiteral("Anrede"),   QStringLiteral("Kunden"),      QStringLiteral("Miet_Art"),
        QStringLiteral("EINHEIT"),  QStringLiteral("SYSDBF"),      QStringLiteral("SysEvent"),
        QStringLiteral("USER"),     QStringLiteral("TELV_UPDATE"), QStringLiteral("TELV_Datenbanken"),
        QStringLiteral("F_Browser"), QStringLiteral("MWST"),       QStringLiteral("AR_ID_SN"),
        QStringLiteral("BESTAND"),  QStringLiteral("Auft_Art"),    QStringLiteral("Miet_AUF"),
        QStringLiteral("Ruri_Art"), QStringLiteral("RURIVerw"),    QStringLiteral("BLITZPAU"),
        QStringLiteral("BESTAETI"), QStringLiteral("ZahlBem"),     QStringLiteral("SysDruck"),
        QStringLiteral("Kopf_FUS"), QStringLiteral("B_REPORT"),    QStringLiteral("B_TYPE"),
        QStringLiteral("Mahnung"),  QStringLiteral("M_Frist"),     QStringLiteral("B_WO"),
        QStringLiteral("B_VORLAG"),
        // Tables the table check never creates, listed for the takeover of their records.
        QStringLiteral("Feier"),    QStringLiteral("Datanorm"),
    };
    return names;
}

int TelvInstall::run(const std::vector<std::string>& args)
{
    static const std::string kUsage = "usage: telv-install FOLDER [--stations N] [--demo]";
    QString folder;
    int stations = kDefaultStations;
    bool demo = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A "--stations" at the very end has no value to read; it falls through to the last branch
        // and gives the usage message.
        if (args[i] == "--stations" && i + 1 < args.size()) {
            bool ok = false;
            stations = QString::fromStdString(args[++i]).toInt(&ok);
            // toInt clears ok for text such as "abc" and for numbers too large for an int; 0 and
            // negative numbers are refused by the second test.
            if (!ok || stations < 1)
                return fail("--stations needs a number of at least 1");
        } else if (args[i] == "--demo") {
            demo = true;
        } else if (folder.isEmpty() && !args[i].starts_with("--")) {
            // Only the first plain word is taken as the folder; a second one ends in the usage
            // message, as does an unknown option.
            folder = QString::fromStdString(args[i]);
        } else {
            return fail(kUsage);
        }
    }
    if (folder.isEmpty())
        return fail(kUsage);
    // The path is made absolute because it is stored and later read from other working
    // directories. The closing slash lets file names simply be appended: "daten" under /srv
    // becomes "/srv/daten/".
    folder = QDir(folder).absolutePath() + QLatin1Char('/');
    // An empty text also tells writeStationSettings to leave out the [BILDER] section.
    const QString pictures = demo ? folder + QStringLiteral("Bilder/") : QString();
    if (const int status = install(folder, stations); status != kOk)
        return status;
    if (demo) {
        if (platform::Status filled = DemoData::fill(folder, pictures); !filled)
            return fail(filled.error().message);
    }
    // The outcome here does not change the exit status: the data folder is complete by now, and
    // problems with the settings file are only reported as notes.
    writeStationSettings(folder, pictures);
    return kOk;
}

void TelvInstall::writeStationSettings(const QString& folder, const QString& pictures)
{
    std::string path;
    const bool prepared = prepareSettingsFile(path);
    // Two of the three outcomes below print this text, so it is put together first.
    const std::string hint = "  [DBF]\n  PATH=" + folder.toStdString() + "\n"
                             + (pictures.isEmpty() ? std::string() : "  [BILDER]\n  PATH=" + pictures.toStdString() + "\n");
    if (std::filesystem::exists(path)) {
        m_err << "telv-install: Die Einstellungsdatei " << path << " gibt es schon; sie bleibt, wie sie ist.\n"
              << "Damit diese Station den neuen Datenordner benutzt, tragen Sie dort ein:\n" << hint;
        return;
    }
    IniFile settings(path);
    // The writes run one after the other and stop at the first failure; [BILDER] is written only
    // when there are pictures. A failure leads to the hint for entering the values by hand.
    const bool written = prepared && settings.WriteString("DBF", "PATH", folder.toStdString()).ok()
                         && (pictures.isEmpty() || settings.WriteString("BILDER", "PATH", pictures.toStdString()).ok());
    if (written) {
        m_err << "telv-install: Die Einstellungsdatei " << path << " nennt den neuen Datenordner.\n";
        return;
    }
    m_err << "telv-install: Die Einstellungsdatei " << path << " kann nicht geschrieben werden. Legen Sie sie an mit:\n"
          << hint;
}

int TelvInstall::install(const QString& folder, int stations)
{
    // mkpath also succeeds when the folder exists already, so an existing folder without a
    // settings table can be used.
    if (!QDir().mkpath(folder))
        return fail("cannot create " + folder.toStdString());
    // The settings table is the sign of a folder in use. The test stands before the first file is
    // written, so such a folder stays untouched.
    if (platform::dbf::FileFinder::find((folder + QString::fromStdString(dbSysDBF_VO::schema().fileName)).toStdString()))
        return fail(folder.toStdString() + " already holds a data folder's settings table");
    // DBFPRUEF and PUTSYSDBF are given no folder further down, so the global value has to be in
    // place before them.
    SETGLOBAL("DBF", platform::runtime::Value::text(folder.toStdString()));
    // The settings table comes last of the five: a run that stops at one of the other four does
    // not leave behind the file that the test above refuses.
    if (!writeStationSlots(folder, stations) || !createTable(folder, dbPW_VO::schema())
        || !createTable(folder, dbTELV_Update_VO::schema()) || !writeDatabaseList(folder) || !writeSettingsRecord(folder))
        return kUsageOrFileError;
    // Opening for writing is enough to create the marker; it stays empty.
    QFile marker(folder + QStringLiteral("Buch_STA.DBF"));
    if (!marker.open(QIODevice::WriteOnly))
        return fail("cannot write " + marker.fileName().toStdString());
    marker.close();
    // The registry is filled before the check is constructed, and being declared first it also
    // outlives it.
    db::CheckRegistry checks;
    db::registerTableChecks(checks);
    // Constructing the object runs the check; nothing is called on it afterwards. The record steps
    // below write into tables that it creates, so they cannot move above it.
    DBFPRUEF check(QStringLiteral("ALLE"), true, false, checks);
    if (!db::installMasterRecords(folder))
        return fail("cannot write the VAT rates, units, salutations and holidays of " + folder.toStdString());
    if (!db::installSettingsRecords(folder))
        return fail("cannot write the dunning levels and letter places of " + folder.toStdString());
    if (!db::installPrintOptions(folder))
        return fail("cannot write the print options of " + folder.toStdString());
    if (!db::installPrintDefinitions(folder))
        return fail("cannot write the print definitions into " + folder.toStdString());
    // This changes fields of the settings record, which writeSettingsRecord must have appended
    // earlier.
    if (!writePdfSettings(folder))
        return fail("cannot write the PDF folder and file names into " + folder.toStdString());
    return writeReportFiles(folder) ? kOk : kUsageOrFileError;
}

bool TelvInstall::writeReportFiles(const QString& folder)
{
    const QDir shipped(QStringLiteral(":/reports"));
    for (const QString& name : shipped.entryList(QDir::Files)) {
        const QString target = folder + name;
        // A report of that name already in the folder is kept and does not count as an error.
        if (platform::dbf::FileFinder::find(target.toStdString()))
            continue;
        QFile source(shipped.filePath(name));
        QFile file(target);
        // NewOnly refuses to open a file that exists, so nothing is overwritten here. Comparing
        // the sizes catches a short write, and flush brings out errors of buffered data while they
        // can still be reported.
        if (!source.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
            || file.write(source.readAll()) != source.size() || !file.flush()) {
            fail("cannot write " + target.toStdString());
            return false;
        }
    }
    return true;
}

bool TelvInstall::createTable(const QString& folder, const db::TableSchema& schema)
{
    const std::string path = (folder + QString::fromStdString(schema.fileName)).toStdString();
    if (platform::Status created = db::createTableFile(path, schema); !created) {
        m_err << "telv-install: " << path << ": " << created.error().message << "\n";
        return false;
    }
    return true;
}

std::unique_ptr<Table> TelvInstall::createOpen(const QString& folder, const db::TableSchema& schema)
{
    if (!createTable(folder, schema))
        return nullptr;
    const std::string path = (folder + QString::fromStdString(schema.fileName)).toStdString();
    auto table = Table::open(path);
    if (!table) {
        m_err << "telv-install: " << path << ": " << table.error().message << "\n";
        return nullptr;
    }
    // Moves ownership of the open table out of the result to the caller, which closes it itself to
    // see whether that succeeds.
    return std::move(*table);
}

bool TelvInstall::writeStationSlots(const QString& folder, int stations)
{
    const auto table = createOpen(folder, dbSys_VO::schema());
    if (!table)
        return false;
    for (int i = 0; i < stations; ++i) {
        // The slots are blank records, one per station, so fill has nothing to write; without
        // --stations there are 10.
        if (!appendRecord(*table, [](Table&) { return true; }))
            return false;
    }
    return table->close().ok();
}

bool TelvInstall::writeDatabaseList(const QString& folder)
{
    const auto table = createOpen(folder, dbTELV_Datenbanken_VO::schema());
    if (!table)
        return false;
    // One record per name, in list order: "Kunden" gets UPD true and D_ZAP false, "TELV_UPDATE"
    // gets UPD false.
    for (const QString& name : databaseList()) {
        const bool written = appendRecord(*table, [&name](Table& t) {
            return t.putText("DB_NAME", name.toStdString()).ok() && t.putLogical("UPD", takenOver(name)).ok()
                   && t.putLogical("D_ZAP", false).ok();
        });
        if (!written)
            return false;
    }
    return table->close().ok();
}

// The defaults of a new installation: the four calculation warnings on, dividing by the second
// currency's rate, the counters at 0, the euro, the shipped standard VAT rate and unit for new
// articles and positions, and the data version of this program.
bool TelvInstall::writeSettingsRecord(const QString& folder)
{
    const auto table = createOpen(folder, dbSysDBF_VO::schema());
    if (!table)
        return false;
    // A refused field ends the chain, and the record is then not committed.
    const bool written = appendRecord(*table, [](Table& t) {
        return t.putText("S_STR1", "000000000").ok() && t.putText("S_LIEFER", "000000000").ok()
               && t.putNumber("S_N5", 0.0).ok() && t.putNumber("S_ART_ID", 0.0).ok() && t.putText("S_STR6", "1111").ok()
               && t.putText("S_STR8", "/").ok() && t.putNumber("S_N0", 0.0).ok() && t.putText("S_STR9", "EUR").ok()
               && t.putNumber("S_N3", 19.0).ok() && t.putText("S_STR7", "Stk").ok()
               && t.putText(dbSYSdbf::kDataVersion, ZADODEDUROZU_EXE_VERSION()).ok();
    });
    return written && table->close().ok();
}

// Every document kind writes its PDF files into the folder "PDF" of the data folder, named by its
// number and customer, so that the first PDF print of a new folder succeeds.
bool TelvInstall::writePdfSettings(const QString& folder)
{
    // The settings hold this bare folder name and not the full path; only mkpath below puts the
    // data folder in front.
    const QString pdf = QString::fromLatin1(kPdfFolderName);
    if (!QDir().mkpath(folder + pdf))
        return false;
    static const std::pair<const char*, const char*> kTemplates[] = {
        {"S_PDFANAM", "Angebot <<ANGEB_NR>> <<KUND_NAM>>"},
        {"S_PDFBNAM", "Auftragsbestätigung <<RURI_NR>> <<BEST_KUND_NAM>>"},
        {"S_PDFLNAM", "Lieferschein <<LIEFERSCH_NR>> <<LIEFERSCH_KUND_NAM>>"},
        {"S_PDFRNAM", "Rechnung <<RURI_NR>> <<KUND_NAM>>"},
    };
    bool written = true;
    // Once one field fails, written stays false and the remaining calls are skipped, in this loop
    // and the next.
    for (const char* field : {"S_PDFAPFAD", "S_PDFBPFAD", "S_PDFLPFAD", "S_PDFRPFAD"})
        written = written && PUTSYSDBF(QString::fromLatin1(field), pdf);
    // The templates contain an umlaut and are read as UTF-8; the field names are plain ASCII.
    for (const auto& [field, name] : kTemplates)
        written = written && PUTSYSDBF(QString::fromLatin1(field), QString::fromUtf8(name));
    return written;
}

// Hands back the error status so that callers can report and return in one statement;
// writeReportFiles ignores it and returns false itself.
int TelvInstall::fail(const std::string& message)
{
    m_err << "telv-install: " << message << "\n";
    return kUsageOrFileError;
}

} // namespace tools
