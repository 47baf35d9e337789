/*
 * Takes the data of an older installation into the current data folder and brings its tables to
 * the new structure. takeOverOldData() copies the plain files first and then calls UPDATE(), which
 * checks the command records, copies the sound old tables in as "alt_" files, runs the commands
 * and swaps the results in for the current tables. The steps share one journal, so a failure
 * before its commit can be undone as a whole. Marking the old installation comes last, when the
 * new tables are already final. A TakeoverSummary gathers what happened to the tables for the
 * closing message.
 */
#include "update/telv_update.h"

#include "update/content_commands.h"
#include "update/file_commands.h"
#include "update/parameter_checks.h"
#include "update/parameter_literal.h"
#include "update/table_rebuild.h"
#include "update/update_context.h"
#include "update/update_messages.h"
#include "update/update_names.h"

#include "db/base/dbfpruef.h"
#include "platform/dbf/file_finder.h"
#include "platform/gui/message_service.h"
#include "util/version.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

using platform::dbf::FileFinder;
using platform::runtime::Value;

namespace {

// An empty folder stays empty, since adding a separator would turn it into the root directory;
// "C:/alt" becomes "C:/alt/". The methods below rely on this when they append a file name
// directly.
std::string folderWithSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    return folder;
}

// The ten commands and, beside them, the interpreter's other operations: a record naming one of
// those is found but not checked.
const std::array<const char*, 10> kCommands{"ADD_FLD", "DEL_FLD", "REN_FLD", "CHG_STRUCT", "COPY_CONTENT",
                                            "SET_FLD", "DEL_CONTENT", "COPY_FILES", "DEL_FILES", "ZAP_FILES"};
// This list only selects which message appears; CHECKBEFEHLE() fails for these names just as it
// does for unknown ones.
const std::array<const char*, 21> kOtherOperations{
    "UPDATE", "CHECKBEFEHLE", "VERSIONZUALT", "CHANGESTRUCT", "SCHREIBEGEAENDERTENFELDTYP", "INIT", "_ADD_FLD",
    "_CHG_STRUCT", "_DEL_FLD", "_REN_FLD", "_COPY_CONTENT", "CHECKPARAMETER_ADD_FLD", "CHECKPARAMETER_CHG_STRUCT",
    "CHECKPARAMETER_COPY_CONTENT", "CHECKPARAMETER_COPY_FILES", "CHECKPARAMETER_DEL_FILES", "CHECKPARAMETER_DEL_FLD",
    "CHECKPARAMETER_DEL_CONTENT", "CHECKPARAMETER_REN_FLD", "CHECKPARAMETER_SET_FLD", "CHECKPARAMETER_ZAP_FILES"};

// The comparison is exact, so "add_fld" is not found.
bool listed(const auto& names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(), [&name](const char* n) { return name == n; });
}

// For these commands P1 is a plain table name and must not be read as a literal; for the other
// four it is a literal like P2 and P3.
bool takesTextTable(const std::string& command)
{
    return command == "ADD_FLD" || command == "DEL_FLD" || command == "REN_FLD" || command == "CHG_STRUCT"
           || command == "SET_FLD" || command == "DEL_CONTENT";
}

// The parameters of a record read as literals; false when one is unreadable.
bool readParameters(const UpdateCommand& record, bool textTable, Value& v1, Value& v2, Value& v3)
{
    // With a text table v1 is left an empty Value, and the caller uses the text of P1 itself.
    auto p1 = textTable ? std::optional<Value>(Value()) : ParameterLiteral::read(record.P1);
    auto p2 = ParameterLiteral::read(record.P2);
    auto p3 = ParameterLiteral::read(record.P3);
    // On failure the three outputs keep what they held, so the caller must not use them.
    if (!p1 || !p2 || !p3)
        return false;
    v1 = *p1;
    v2 = *p2;
    v3 = *p3;
    return true;
}

// Rounds to the nearest whole number, halves away from zero: 12.0 gives "12" and 2.5 gives "3".
QString lfdText(double number)
{
    return QString::number(static_cast<long long>(std::llround(number)));
}

// These texts hold umlauts and are shown through QString::fromUtf8, so their bytes must stay
// UTF-8.
const char* const kSecondFailure = "Die Übernahme der Alt-Daten ist fehlgeschlagen!\r\n\r\n"
                                   "Bitte installieren Sie die aktuelle Version\r\n"
                                   "des Programms noch einmal und wiederholen\r\n"
                                   "Sie dann ggf. die Datenübernahme!";
const char* const kMarkerFailure = "Eine Markierung der erfolgreichen Datenübernahme konnte nicht gesetzt werden!\r\n\r\n"
                                   "Bitte stellen Sie sicher, dass nicht mehr\r\n"
                                   "mit der alten Version des Programms\r\n"
                                   "gearbeitet werden kann!";
const char* const kRenameFailure = "Die Datei 'Telv_Zezedazo.EXE' der alten Version konnte nicht umbenannt werden!\r\n\r\n"
                                   "Bitte stellen Sie sicher, dass nicht mehr\r\n"
                                   "mit der alten Version des Programms\r\n"
                                   "gearbeitet werden kann!";

// Used when at least one table was refused; the tables that were taken over stay in place all the
// same.
const char* const kIncomplete = "Die Übernahme der Alt-Daten ist nicht vollständig gelungen!";
const char* const kIncompleteClosing = "Die alte Version wurde nicht als übernommen markiert. Bitte beheben Sie die "
                                       "genannten Fehler und wiederholen Sie dann die Datenübernahme.";

} // namespace

// m_journal is built from m_env, so the class must declare m_env before it. An empty old program
// folder is allowed and means that there is no program file to rename.
TELV_UPDATE::TELV_UPDATE(UpdateOwner& owner, UpdateCommandTable commands, std::string oldFolder,
                         std::string oldVersion, std::string oldProgramFolder, std::string currentFolder,
                         platform::dbf::Env* env)
    : m_owner(owner)
    , m_commands(std::move(commands))
    , m_oldFolder(folderWithSeparator(std::move(oldFolder)))
    , m_oldVersion(std::move(oldVersion))
    , m_oldProgramFolder(oldProgramFolder.empty() ? std::string() : folderWithSeparator(std::move(oldProgramFolder)))
    , m_currentFolder(folderWithSeparator(std::move(currentFolder)))
    , m_env(platform::dbf::Env::chosen(env))
    , m_journal(m_env)
{
}

// True only for an old version of exactly "03.01.01" and these two names. checkOldTables() then
// skips the table without a line in the summary, and runCommands() skips the records that name it
// in P1.
bool TELV_UPDATE::VERSIONZUALT(const std::string& name) const
{
    return !name.starts_with('{') && m_oldVersion == "03.01.01" && (name == "buch_tr.dbf" || name == "alt_buch_tr.dbf");
}

bool TELV_UPDATE::CHECKBEFEHLE()
{
    using namespace update;
    // Every record is checked, including those that runCommands() will pass over because of their
    // version. The first bad one ends the check with a message that names it.
    for (const UpdateCommand& record : m_commands.commands) {
        const std::string& command = record.BEFEHL;
        const QString name = QString::fromStdString(command);
        const QString number = lfdText(record.LFDNR);
        if (!listed(kCommands, command)) {
            if (listed(kOtherOperations, command))
                platform::gui::infoBox(QStringLiteral("Hinweis:"), QStringLiteral("Die Parameter für den Befehl %1 (lfd. Nr. %2) werden noch nicht geprüft!").arg(name, number));
            else
                platform::gui::infoBox(QStringLiteral("Hinweis:"), QStringLiteral("Methode nicht gefunden: ") + name);
            return false;
        }
        Value v1, v2, v3;
        bool ok = readParameters(record, takesTextTable(command), v1, v2, v3);
        // A parameter that cannot be read ends in the same message as one that fails its check.
        if (ok) {
            // The last branch stands for ZAP_FILES, since only names in kCommands get this far. A
            // command added to that list needs its own branch here and in runCommand().
            const std::string& p1 = record.P1;
            if (command == "ADD_FLD")
                ok = CHECKPARAMETER_ADD_FLD(p1, v2);
            else if (command == "DEL_FLD")
                ok = CHECKPARAMETER_DEL_FLD(p1, v2);
            else if (command == "REN_FLD")
                ok = CHECKPARAMETER_REN_FLD(p1, v2);
            else if (command == "CHG_STRUCT")
                ok = CHECKPARAMETER_CHG_STRUCT(p1, v2, v3);
            else if (command == "SET_FLD")
                ok = CHECKPARAMETER_SET_FLD(p1, v2);
            else if (command == "DEL_CONTENT")
                ok = CHECKPARAMETER_DEL_CONTENT(p1, v2);
            else if (command == "COPY_CONTENT")
                ok = CHECKPARAMETER_COPY_CONTENT(v1, v2);
            else if (command == "COPY_FILES")
                ok = CHECKPARAMETER_COPY_FILES(v1, v2);
            else if (command == "DEL_FILES")
                ok = CHECKPARAMETER_DEL_FILES(v1, v2);
            else
                ok = CHECKPARAMETER_ZAP_FILES(v1, v2);
        }
        if (!ok) {
            platform::gui::infoBox(QStringLiteral("Hinweis:"),
                                   QStringLiteral("Die Parameter für den Befehl %1 (lfd. Nr. %2) stimmen nicht!").arg(name, number));
            return false;
        }
    }
    return true;
}

bool TELV_UPDATE::runCommand(const std::string& command, const std::string& p1, const Value& v1, const Value& v2,
                             const Value& v3)
{
    const UpdateContext context{m_currentFolder, m_journal, m_owner};
    if (command == "ADD_FLD" || command == "DEL_FLD" || command == "REN_FLD")
        return update::CHANGESTRUCT(context, command, p1, v2);
    // CHG_STRUCT spreads its changes over P2 and P3. They are joined in that order so that the
    // table is rebuilt once: three entries in P2 and two in P3 make one list of five.
    if (command == "CHG_STRUCT") {
        Value::Array joined = update::itemsOf(v2);
        const Value::Array& more = update::itemsOf(v3);
        joined.insert(joined.end(), more.begin(), more.end());
        return update::CHANGESTRUCT(context, command, p1, Value::array(std::move(joined)));
    }
    if (command == "SET_FLD")
        return update::SET_FLD(context, p1, v2);
    if (command == "DEL_CONTENT")
        return update::DEL_CONTENT(context, p1, v2);
    if (command == "COPY_CONTENT")
        return update::COPY_CONTENT(context, v1, v2);
    if (command == "COPY_FILES")
        return update::COPY_FILES(context, m_oldFolder, v1, v2);
    if (command == "DEL_FILES")
        return update::DEL_FILES(context, v1);
    if (command == "ZAP_FILES")
        return update::ZAP_FILES(context, v1);
    // A command without a branch above counts as failed, which makes UPDATE() put everything back.
    return false;
}

// Uses the journal that UPDATE() goes on with, so files noted here are put back as well when a
// later step fails.
bool TELV_UPDATE::COPY_FILES(const Value& masks, const Value& exclusions)
{
    return runCommand("COPY_FILES", {}, masks, exclusions, Value());
}

bool TELV_UPDATE::UPDATE(const std::vector<std::string>& tables)
{
    // The check has told the user the reason already, so the folder is put back without the
    // message of fail(). This also undoes an earlier COPY_FILES().
    if (!CHECKBEFEHLE()) {
        static_cast<void>(m_journal.rollBack());
        return false;
    }
    // Each table can advance the bar twice, once when checked and once when copied. With 30 tables
    // the range is 60; if two of them are missing, the bar ends at 30 + 28 = 58.
    m_owner.PGBRANGE(int(2 * tables.size()));
    m_owner.PGBPOSITION(0);
    TakeoverSummary summary;
    const std::vector<TakenOver> copies = checkOldTables(tables, summary);
    // The current tables have not been swapped yet, hence fail(false); a failed copy keeps the
    // commands from running.
    if (!copyOldTables(copies) || !runCommands())
        return fail(false);
    m_owner.PGBCAPTION(QString());
    if (!swapTables(copies) || !checkTakenTables(copies, summary))
        return fail(true);
    m_owner.PGBCAPTION(QString());
    // The table check builds every index anew; the set-aside files go once it has run.
    DBFPRUEF(QStringLiteral("ALLE"), true, false, db::CheckRegistry::standard(), &m_env);
    // From here on there is nothing left to roll back: the returns of false below leave the new
    // tables in place and only tell the caller that the takeover is not finished.
    m_journal.commit();
    // Comes after checkOldTables(), whose refusals decide which of these files are left out of the
    // list.
    summary.notRead(update::specialFileNames(m_oldFolder));
    // Tables missing from the old folder do not count here, only refused ones. The old
    // installation then stays unmarked, so the takeover can be repeated.
    if (!summary.complete()) {
        update::sayHinweis(summary.text(QString::fromUtf8(kIncomplete), QString::fromUtf8(kIncompleteClosing)));
        return false;
    }
    if (!markOldInstallation(summary))
        return false;
    update::sayHinweis(summary.text(QStringLiteral("Die Übernahme der Alt-Daten wurde erfolgreich durchgeführt!")));
    return true;
}

// Returns false in both cases so that UPDATE() can end with it directly. `afterSwap` affects only
// the choice of message; the rollback is the same.
bool TELV_UPDATE::fail(bool afterSwap)
{
    const bool putBack = m_journal.rollBack().ok();
    // Only a folder that could not be put back needs the new installation.
    if (afterSwap && !putBack)
        update::sayHinweis(QString::fromUtf8(kSecondFailure));
    else
        update::sayTakeoverFailed();
    return false;
}

std::vector<TELV_UPDATE::TakenOver> TELV_UPDATE::checkOldTables(const std::vector<std::string>& tables,
                                                                 TakeoverSummary& summary)
{
    std::vector<TakenOver> copies;
    for (const std::string& name : tables) {
        m_owner.PGBCAPTION(QStringLiteral("Alte Daten prüfen: ") + QString::fromStdString(name));
        m_owner.PGBADVANCE(1);
        if (VERSIONZUALT(name))
            continue;
        // Tested before the name is joined to a folder, so that a name with a path in it cannot
        // lead outside the data folder.
        if (!update::isBareName(name)) {
            summary.refused(name, QStringLiteral("Der Name ist kein Dateiname im Datenordner."));
            continue;
        }
        // A missing or refused table is only reported and does not stop the takeover; the finding
        // of any other is kept for the copy and for the summary.
        TableFinding old = TableFinding::of(m_oldFolder, name);
        if (old.state == TableFinding::State::Missing)
            summary.missing(name);
        else if (old.state == TableFinding::State::Refused)
            summary.refused(name, old.reason);
        else
            copies.push_back({name, std::move(old)});
    }
    return copies;
}

bool TELV_UPDATE::copyOldTables(const std::vector<TakenOver>& copies)
{
    for (const TakenOver& copy : copies) {
        m_owner.PGBCAPTION(QStringLiteral("Alte Daten kopieren: alt_") + QString::fromStdString(copy.name));
        m_owner.PGBADVANCE(1);
        // "kunden.dbf" is copied to "alt_kunden.dbf" and its memo file to "alt_kunden.fpt", so the
        // commands can work on the old data while the current table is still in place.
        const std::string target = m_currentFolder + "alt_" + copy.name;
        // setAside() must come before the copy: it saves an "alt_" file already there, or notes
        // that there was none, so that rollBack() removes the new one.
        if (!m_journal.setAside(target) || !TakeoverJournal::copyFile(m_env, copy.old.path, target))
            return false;
        if (!copy.old.memo.empty()) {
            const std::string memoTarget = m_currentFolder + "alt_" + update::withExtension(copy.name, ".fpt");
            if (!m_journal.setAside(memoTarget) || !TakeoverJournal::copyFile(m_env, copy.old.memo, memoTarget))
                return false;
        }
    }
    return true;
}

bool TELV_UPDATE::runCommands()
{
    const std::string programVersion = ZADODEDUROZU_EXE_VERSION();
    std::uint32_t step = 1;
    for (const UpdateCommand& record : m_commands.commands) {
        // The versions are compared as text, which works while their parts have the same number of
        // digits: coming from "03.01.01", a record for "03.01.02" runs and one for "03.01.01" does
        // not. Records numbered 0 or below run whatever their version.
        const bool runs = record.VERSION > m_oldVersion || record.LFDNR <= 0;
        if (runs && !VERSIONZUALT(record.P1)) {
            Value v1, v2, v3;
            // Here the leading brace of P1 decides whether it is read as a literal, not the
            // command name as in CHECKBEFEHLE().
            if (!readParameters(record, !record.P1.starts_with('{'), v1, v2, v3))
                return false;
            bool passOver = false;
            if (!record.P1.starts_with('{')) {
                m_owner.PGBCAPTION(QStringLiteral("Update-Schritt %1/%2: %3")
                                       .arg(step)
                                       .arg(m_commands.recordCount)
                                       .arg(QString::fromStdString(record.P1)));
                // When the old version equals the program's own, ADD_FLD records are passed over
                // and the others still run.
                passOver = record.BEFEHL == "ADD_FLD" && programVersion == m_oldVersion;
            }
            if (!passOver && !runCommand(record.BEFEHL, record.P1, v1, v2, v3))
                return false;
        }
        // Counts skipped records too, so the step shown is the record's position in the list: the
        // third record shows 3 even if the first two did not run.
        ++step;
    }
    return true;
}

bool TELV_UPDATE::swapTables(const std::vector<TakenOver>& copies)
{
    for (const TakenOver& copy : copies) {
        const std::string& name = copy.name;
        const std::string alt = m_currentFolder + "alt_" + name;
        // Without an "alt_" file at this point there is nothing to swap in, and the current table
        // stays.
        if (!FileFinder::find(alt))
            continue;
        m_owner.PGBCAPTION(QString::fromStdString(name));
        // Takes the path of the file already in the folder when there is one, so the new table
        // replaces it under its existing name.
        const std::string table = update::findInside(m_currentFolder, name).value_or(m_currentFolder + name).string();
        const std::string memo = FileFinder::sibling(table, ".fpt").value_or(FileFinder::withExtensionLike(table, ".fpt"));
        // Table, index and memo are all set aside before the rename. The old index describes the
        // old records and must not stay beside the new table; the table check in UPDATE() builds a
        // new one.
        if (!m_journal.setAside(table) || !m_journal.setAside(FileFinder::indexFileOf(table)) || !m_journal.setAside(memo)
            || !m_env.rename(alt, table))
            return false;
        // A table without a memo file is fine; only a failed rename of an existing one stops the
        // swap.
        if (const auto altMemo = FileFinder::sibling(alt, ".fpt"); altMemo && !m_env.rename(*altMemo, memo))
            return false;
    }
    return true;
}

bool TELV_UPDATE::checkTakenTables(const std::vector<TakenOver>& copies, TakeoverSummary& summary) const
{
    // Examines the tables under their final names. One that is not sound makes UPDATE() roll back,
    // which still works because the commit comes later.
    for (const TakenOver& copy : copies) {
        const TableFinding taken = TableFinding::of(m_currentFolder, copy.name);
        if (taken.state != TableFinding::State::Sound)
            return false;
        // The record count is the one after the commands have run, while the note on an unfinished
        // append comes from the old file's finding.
        summary.takenOver(copy.name, taken.records, copy.old.unfinishedAppend);
    }
    return true;
}

bool TELV_UPDATE::markOldInstallation(const TakeoverSummary& summary)
{
    const std::string marker = m_oldFolder + "Datenübernahme.erfolgreich";
    // A marker left by an earlier takeover is accepted, so a repeated run does not fail on it. The
    // file is created empty; its name alone is the mark.
    if (!FileFinder::find(marker)) {
        auto made = m_env.open(marker, platform::dbf::Env::OpenMode::CreateNew);
        if (!made) {
            // The tables are committed by now, so the message carries the whole summary under the
            // failure headline.
            update::sayHinweis(summary.text(QString::fromUtf8(kMarkerFailure)));
            return false;
        }
        m_env.close(*made);
    }
    if (m_oldProgramFolder.empty())
        return true;
    std::string version = m_oldVersion;
    // Drops the dots for the file name: version "03.01.01" gives "Telv_Zezedazo_030101.exe".
    version.erase(std::remove(version.begin(), version.end(), '.'), version.end());
    const auto program = FileFinder::find(m_oldProgramFolder + "Telv_Zezedazo.EXE");
    // A program file that is not found is treated like one that cannot be renamed, since in both
    // cases the old version may still be in use somewhere.
    if (!program || !m_env.rename(*program, m_oldProgramFolder + "Telv_Zezedazo_" + version + ".exe")) {
        update::sayHinweis(summary.text(QString::fromUtf8(kRenameFailure)));
        return false;
    }
    return true;
}

bool takeOverOldData(TELV_UPDATE& update, const Value& exclusions, const std::vector<std::string>& tables)
{
    // There is no rollback at this point; what the copy has noted is put back when `update` is
    // destroyed together with its journal.
    if (!update.COPY_FILES(Value::array({Value::text("*.*")}), exclusions)) {
        update::sayTakeoverFailed();
        return false;
    }
    return update.UPDATE(tables);
}
