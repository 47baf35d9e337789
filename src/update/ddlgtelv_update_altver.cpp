/*
 * Finds an older installation's data folder, checks its version and starts the takeover.
 * VORGABEORDNER collects candidates from the program-info file, the user's choice and the settings
 * file, and GETALTVERSION tests them one at a time. An accepted candidate fills the three m_old
 * members, which PSHOK and takeOver rely on later; an empty m_oldDataFolder means there is nothing
 * to take over. takeOver checks the commands and locks out the other stations before it hands over
 * to the interpreter, which reports progress back through the PGB methods. recoverTakeover stands
 * apart from the dialog and deals with a takeover that was interrupted.
 */
#include "update/ddlgtelv_update_altver.h"

#include "update/field_values.h"
#include "update/takeover_tables.h"
#include "update/telv_update.h"
#include "update/update_messages.h"

#include "admin/global_text.h"
#include "admin/help_topic.h"
#include "admin/program_folders.h"
#include "admin/programminfo.h"
#include "admin/station_lockout.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "platform/gui/message_service.h"
#include "platform/os/settings_file.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <filesystem>

using namespace platform::gui;
using platform::dbf::FileFinder;
using platform::dbf::Table;
using platform::runtime::Value;

namespace {

// S_LEER10 of an old installation's settings table and the data version handed on.
const std::pair<const char*, const char*> kAcceptedVersions[] = {
    {"2.5A4", "02.5A4"},       {"2.5A5", "02.5A5"},       {"2.5A6", "02.5A6"},       {"2.5A8", "02.5A8"},
    {"3.1A1", "03.1A1"},       {"3.1B2", "03.1B2"},       {"3.1B3", "03.1B3"},       {"04.01.01", "04.01.01"},
    {"04.02.01", "04.02.01"}, {"04.03.01", "04.03.01"}, {"04.03.02", "04.03.02"}, {"05.01.01", "05.01.01"},
};

// Both kinds of slash count as an ending, so "C:\ALT\" stays as it is while "C:\ALT" becomes
// "C:\ALT/". An empty folder stays empty; with a separator added it would turn into the root
// folder.
QString withSeparator(QString folder)
{
    folder = folder.trimmed();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

// A folder path from a settings file: upper case with a separator at the end, as the old program
// kept it.
QString settingsPath(const std::filesystem::path& file, const char* section, const char* key)
{
    // A missing file, a missing key and a blank value all end up as a single backslash, so callers
    // get no empty text from here.
    auto value = platform::os::SettingsFile(file).value(section, key);
    const QString text = value && *value ? QString::fromStdString(**value).trimmed() : QString();
    return withSeparator(text.toUpper().isEmpty() ? QStringLiteral("\\") : text.toUpper());
}

// Opens a table of another folder for reading.
std::unique_ptr<Table> openForReading(const std::string& path)
{
    platform::dbf::OpenOptions options;
    options.readOnly = true;
    options.deletedHidden = true;
    // A table that cannot be opened gives a null pointer, which the caller has to test.
    auto table = Table::open(path, options);
    return table ? std::move(*table) : nullptr;
}

// True when `folder` is the current data folder or lies inside it.
bool withinCurrentFolder(const QString& folder)
{
    // Both paths are resolved first so that links and ".." parts cannot hide that they are the
    // same place. With /d/data as the current folder, /d/data/old gives "old" and counts as
    // inside, the folder itself gives "." and counts too, and /d/alt gives "../alt" and does not.
    // Paths with no common root give an empty relative path, which counts as outside.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::weakly_canonical(globalText("DBF").toStdString(), error);
    const std::filesystem::path candidate = std::filesystem::weakly_canonical(folder.toStdString(), error);
    const std::filesystem::path relative = candidate.lexically_relative(current);
    return !current.empty() && !relative.empty() && *relative.begin() != "..";
}

// The match is exact: "2.5A4" gives "02.5A4", while a version not in the table gives an empty
// text, which GETALTVERSION takes as a refusal.
QString version(const QString& oldText)
{
    for (const auto& [stored, handedOn] : kAcceptedVersions)
        if (oldText == QLatin1String(stored))
            return QString::fromLatin1(handedOn);
    return {};
}

} // namespace

// The search for the old folder already runs here, so its message boxes can appear before the
// dialog does. It needs the controls, which the base class has created by then. Reports and the
// print table start out protected from the old data; the graphics box is not set here.
DDLGTELV_UPDATE_ALTVER::DDLGTELV_UPDATE_ALTVER(QWidget* owner)
    : DDLGTELV_UPDATE_ALTVER_VO(owner)
{
    bindCommands<DDLGTELV_UPDATE_ALTVER>({{"PSHDATENORDNER", &DDLGTELV_UPDATE_ALTVER::PSHDATENORDNER},
                                          {"PSHOK", &DDLGTELV_UPDATE_ALTVER::PSHOK},
                                          {"PSHABBRUCH", &DDLGTELV_UPDATE_ALTVER::PSHABBRUCH},
                                          {"PSHHILFE", &DDLGTELV_UPDATE_ALTVER::PSHHILFE}});
    SLEPFAD(VORGABEORDNER().trimmed());
    CHB_KEINE_AENDERUNG_NEUE_REP(true);
    CHB_KEINE_AENDERUNG_NEUE_PRN_DBF(true);
}

// A folder from the program-info file takes precedence: if there is one, neither the user's choice
// nor the settings file is looked at in this call, even when GETALTVERSION refuses it. Since the
// info file is erased while it is read, a later call normally goes on to the candidate list.
QString DDLGTELV_UPDATE_ALTVER::VORGABEORDNER(const QString& chosen)
{
    QString result = CHECK_UPDATEVORBEREITUNGSPFAD({});
    if (!result.isEmpty()) {
        if (!GETALTVERSION(result))
            result.clear();
    } else {
        QStringList candidates = _VORGABEVERZEICHNISSE();
        // The user's folder is tried first, but the suggested folders still follow, so the result
        // can differ from what was chosen.
        if (!chosen.trimmed().isEmpty())
            candidates.prepend(withSeparator(chosen));
        // The search has to stop at the first hit, because GETALTVERSION stores what it finds in
        // the members and a further success would overwrite it.
        for (const QString& candidate : candidates)
            if (GETALTVERSION(candidate)) {
                result = candidate;
                break;
            }
    }
    control<QPushButton>(QStringLiteral("PSHOK"))->setEnabled(!result.isEmpty());
    control<QLabel>(QStringLiteral("SLEALTVERDBF"))->setText(result.isEmpty() ? QString() : m_oldDataVersion);
    // The folder of an earlier accepted choice may still be stored. Clearing it makes PSHOK do
    // nothing until another folder is accepted.
    if (result.isEmpty())
        m_oldDataFolder.clear();
    return result;
}

// Without an info file the argument comes back unchanged. A named folder is dropped when it is the
// current data folder, compared without regard to case, or when it holds no SYSDBF.DBF.
QString DDLGTELV_UPDATE_ALTVER::CHECK_UPDATEVORBEREITUNGSPFAD(const QString& folder)
{
    if (!IS_PROGRAMMINFO())
        return folder;
    QString result = withSeparator(QString::fromStdString(GET_PROGRAMMINFO("DBF_PFAD")));
    if (result.toUpper() == withSeparator(globalText("DBF")).toUpper()
        || !FileFinder::find((result + QStringLiteral("SYSDBF.DBF")).toStdString()))
        result.clear();
    // The path has been read by now, so the file can go. It is erased even if its folder was
    // dropped, and a failure to erase it is only reported; the result stands.
    if (!DEL_PROGRAMMINFO())
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Infodatei konnte nicht gelöscht werden!"));
    return result;
}

QStringList DDLGTELV_UPDATE_ALTVER::_VORGABEVERZEICHNISSE() const
{
    const std::filesystem::path file = settingsFilePath();
    // The count is read through settingsPath too, so "3" arrives as "3/". The loop below takes the
    // leading digits and stops at the separator; a missing entry arrives as a backslash and gives
    // 0.
    const QString count = settingsPath(file, "UPDATE", "UP_ANZ");
    int n = 0;
    for (QChar c : count) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    QStringList candidates;
    if (n == 0)
        return candidates;
    // The keys start at 9, and the number is padded with a blank to two places: a count of 2 reads
    // "V 9", "V10" and "V11".
    for (int i = 9; i <= n + 9; ++i) {
        const QString value = settingsPath(file, "UPDATE", QStringLiteral("V%1").arg(i, 2).toLatin1().constData());
        // The drive letter goes directly in front of the stored value, so the value has to supply
        // everything after the letter. Each suitable entry yields five candidates, in the order C
        // to G.
        if (value.contains(QLatin1String("RECHNUNG")))
            for (const char* drive : {"C", "D", "E", "F", "G"})
                candidates << QLatin1String(drive) + value;
    }
    return candidates;
}

// Accepts either a data folder or a program folder ending in "bin", whose ini file then names the
// data folder. The candidate must end with a separator, as the bin test and the file names
// appended to it depend on that. The folder and program folder members change only on success.
bool DDLGTELV_UPDATE_ALTVER::GETALTVERSION(const QString& candidate)
{
    QString dataFolder = candidate;
    QString programFolder;
    // Case and the kind of slash are evened out for the test only: "C:\TELV\BIN\" has the tail
    // "\BIN\", which becomes "/bin/".
    const QString tail = candidate.right(5).toLower().replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (tail == QLatin1String("/bin/")) {
        programFolder = candidate;
        QString path = settingsPath((candidate + QStringLiteral("Telv-Zezedazo.ini")).toStdString(), "DBF", "PATH");
        // Only a path beginning with ".." is resolved against the program folder: "/t/bin/" with
        // "..\DATEN\" gives "/t/DATEN". cleanPath also drops the final separator, without which
        // fileName() below would be empty. Other paths are used as they stand in the ini file.
        if (path.startsWith(QLatin1String("..\\")) || path.startsWith(QLatin1String("../"))) {
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QString full = QDir::cleanPath(candidate + path);
            // The old program wrote the folder name in upper case; find it as it is on disk.
            const QString parent = QFileInfo(full).path();
            // QDir matches name filters without regard to case by default, so "DATEN" also finds
            // "daten". If nothing matches, the path is kept as computed.
            const QStringList matches = QDir(parent).entryList({QFileInfo(full).fileName()}, QDir::Dirs);
            path = withSeparator(matches.isEmpty() ? full : parent + QLatin1Char('/') + matches.front());
        }
        dataFolder = path;
    }
    // A folder without this table is refused silently, so a list of suggestions can be tried
    // without a message for each one that does not exist.
    const auto settings = FileFinder::find((dataFolder + QStringLiteral("sysdbf.dbf")).toStdString());
    if (!settings)
        return false;
    if (withinCurrentFolder(dataFolder)) {
        infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Der Ordner %1 ist der aktuelle Datenordner oder liegt darin.\r\n"
                                                           "Bitte wählen Sie den Datenordner der alten Version.")
                                                .arg(dataFolder));
        return false;
    }
    const std::unique_ptr<Table> table = openForReading(*settings);
    // A table that did not open and a field that cannot be read both lead to an empty version
    // text, which is refused below like an unknown version.
    auto stored = table ? table->getText("S_LEER10") : platform::Result<std::string>(platform::makeError(platform::ErrorCode::NotFound, ""));
    const QString oldText = stored ? QString::fromStdString(update::trimmed(*stored)) : QString();
    m_oldDataVersion = oldText;
    const QString handedOn = version(oldText);
    if (handedOn.isEmpty()) {
        infoBox(QStringLiteral("HINWEIS!"), oldText + QStringLiteral(": Diese Version gibt es nicht!"));
        return false;
    }
    // The version as handed on replaces the raw text stored above. From here on the three members
    // belong to the same candidate.
    m_oldDataVersion = handedOn;
    m_oldDataFolder = dataFolder;
    m_oldProgramFolder = programFolder;
    return true;
}

void DDLGTELV_UPDATE_ALTVER::PSHDATENORDNER()
{
    // The path is cleared first, so it stays empty if no folder is accepted. An empty choice makes
    // VORGABEORDNER fall back on the suggested folders.
    SLEPFAD(QString());
    const QString chosen =
        MessageService::current().chooseFile({ChooserMode::Folder, QStringLiteral("Verzeichnis"), {}, {}}).trimmed();
    const QString result = VORGABEORDNER(chosen);
    if (!result.isEmpty())
        SLEPFAD(result);
}

void DDLGTELV_UPDATE_ALTVER::PSHOK()
{
    if (m_oldDataFolder.isEmpty())
        return;
    // The question comes up only if the old folder carries the marker file. Any answer but Yes
    // leaves the dialog open with nothing changed.
    if (FileFinder::find((m_oldDataFolder + QStringLiteral("Datenübernahme.erfolgreich")).toStdString())
        && questionBox(QStringLiteral("Achtung Sicherheitshinweis!"),
                       QStringLiteral("Eine Datenübernahme wurde in der Vergangenheit mal durchgeführt. Ihre Daten werden alle überschrieben!\r\n\r\n"
                                      "Möchten Sie dennoch eine Datenübernahme durchführen ?"),
                       MessageButtons::YesNo, MessageIcon::Warning)
               != MessageAnswer::Yes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    takeOver();
    QApplication::restoreOverrideCursor();
    // The dialog closes however takeOver ended, since takeOver returns no result.
    accept();
}

// The order matters: the commands are read and checked before the lockout is taken, and nothing is
// copied until the lockout is held. Each early return therefore leaves the current data as it was.
void DDLGTELV_UPDATE_ALTVER::takeOver()
{
    const std::string current = withSeparator(globalText("DBF")).toStdString();
    // If the finder has no match, the plain path is passed on, so a missing command table is
    // handled as a failed read just below.
    auto commands = readUpdateCommands(FileFinder::find(current + "TELV_UPDATE.dbf").value_or(current + "TELV_UPDATE.dbf"));
    if (!commands) {
        update::sayTakeoverFailed();
        return;
    }
    TELV_UPDATE interpreter(*this, std::move(*commands), m_oldDataFolder.toStdString(), m_oldDataVersion.toStdString(),
                            m_oldProgramFolder.toStdString(), current);
    // A broken command table changes nothing, not even the other files.
    if (!interpreter.CHECKBEFEHLE())
        return;
    // No station may start while files and tables are replaced.
    const StationLockout lockout(0);
    if (!lockout.held()) {
        StationLockout::sayOtherStations();
        return;
    }
    // Each mask is wrapped in an array of its own, so the list is an array of one-element arrays.
    Value::Array exclusions;
    const auto exclude = [&exclusions](std::initializer_list<const char*> masks) {
        for (const char* mask : masks)
            exclusions.push_back(Value::array({Value::text(mask)}));
    };
    // These masks apply whatever the user ticked. Tables are kept out of the file copy because
    // they are passed separately, as the list from takeoverTables; the print table box acts on
    // that list and not on the masks.
    exclude({"*.CDX", "*.DBF", "*.fpt", "*.LOG", "*.TXT", "*.erfolgreich"});
    if (CHB_KEINE_AENDERUNG_NEUE_GRAFIK())
        exclude({"*.BMP", "*.JPG", "*.GIF", "*.PCX", "*.PNG", "*.TGA"});
    if (CHB_KEINE_AENDERUNG_NEUE_REP())
        exclude({"*.RPT"});
    takeOverOldData(interpreter, Value::array(std::move(exclusions)),
                    takeoverTables(current, CHB_KEINE_AENDERUNG_NEUE_PRN_DBF()));
}

void DDLGTELV_UPDATE_ALTVER::PSHABBRUCH()
{
    reject();
}

void DDLGTELV_UPDATE_ALTVER::PSHHILFE()
{
    showHelpTopic(this, QStringLiteral("Datenaustausch"));
}

void DDLGTELV_UPDATE_ALTVER::PGBRANGE(int steps)
{
    // At least one step is set because a QProgressBar with the range 0 to 0 shows a busy animation
    // instead of progress.
    control<QProgressBar>(QStringLiteral("PGBPROGRESSBAR"))->setRange(0, std::max(steps, 1));
}

void DDLGTELV_UPDATE_ALTVER::PGBPOSITION(int step)
{
    control<QProgressBar>(QStringLiteral("PGBPROGRESSBAR"))->setValue(step);
}

void DDLGTELV_UPDATE_ALTVER::PGBADVANCE(int steps)
{
    auto* bar = control<QProgressBar>(QStringLiteral("PGBPROGRESSBAR"));
    // QProgressBar ignores a value beyond its maximum, so the sum is capped: at 95 of 100, an
    // advance of 10 gives 100 rather than staying at 95.
    bar->setValue(std::min(bar->maximum(), bar->value() + steps));
    // The takeover runs inside the OK button's handler, so the window is repainted only when
    // events are processed here. User input is held back, so that no click on a button can start a
    // handler in the middle of the work.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DDLGTELV_UPDATE_ALTVER::AKTUELLEDATEI(const QString& text)
{
    // The new text becomes visible when events are next processed, for example by PGBADVANCE.
    control<QLabel>(QStringLiteral("TXTAKTUELLEDATEI"))->setText(text);
}

void runTakeover()
{
    // The dialog's constructor has already looked for the old folder before SHOW opens the window.
    DDLGTELV_UPDATE_ALTVER dialog(nullptr);
    dialog.SHOW();
}

void recoverTakeover()
{
    std::string failed;
    const std::string folder = withSeparator(globalText("DBF")).toStdString();
    // The journal does the recovery itself; this switch only tells the user how it ended. None
    // stays silent, and the file name in `failed` is used only for the Failed message.
    switch (TakeoverJournal::recover(platform::dbf::Env::standard(), folder, &failed)) {
    case TakeoverJournal::Recovery::None:
        return;
    case TakeoverJournal::Recovery::PutBack:
        update::sayHinweis(QStringLiteral("Die Übernahme der Alt-Daten wurde unterbrochen, bevor sie fertig war.\r\n"
                                          "Der Datenordner wurde in den Stand vor der Übernahme zurückgesetzt.\r\n\r\n"
                                          "Bitte wiederholen Sie die Datenübernahme!"));
        return;
    case TakeoverJournal::Recovery::Finished:
        update::sayHinweis(QStringLiteral("Die Übernahme der Alt-Daten wurde unterbrochen, als die Daten schon "
                                          "übernommen waren; sie wurde jetzt abgeschlossen.\r\n\r\n"
                                          "Die alte Version wurde nicht als übernommen markiert. Bitte stellen Sie "
                                          "sicher, dass nicht mehr mit ihr gearbeitet wird."));
        return;
    case TakeoverJournal::Recovery::Failed:
        update::sayHinweis(QStringLiteral("Die Übernahme der Alt-Daten wurde unterbrochen. Der Datenordner konnte nicht "
                                          "in den Stand vor der Übernahme zurückgesetzt werden: die Datei %1 blieb "
                                          "liegen.\r\n\r\nBitte arbeiten Sie erst weiter, wenn dies behoben ist.")
                               .arg(QString::fromStdString(failed)));
        return;
    }
}
