/*
 * Runs a data backup from the choice of folder to the closing message. The start button takes the
 * station lockout, checks paths and space, settles the target folder and then copies data,
 * pictures and, for a complete backup, the program folder; the first step that fails ends the run.
 * Checks and folder creation report their own failure, so the caller just returns, while a failed
 * copy is reported by the caller. The selected radio button decides the kind at each step, and one
 * file counter runs through all copies of a run.
 */
#include "admin/ddlgdatensicherung.h"

#include "admin/folder_copy.h"
#include "admin/global_text.h"
#include "admin/help_topic.h"
#include "admin/station_lockout.h"
#include "admin/verzeichniskopieren.h"
#include "platform/gui/message_service.h"
#include "platform/os/paths.h"
#include "util/getsysdbf.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace platform::gui;

namespace {

constexpr std::uint64_t kUnit = 1000;
// Units of 1000 bytes that must stay free on the backup drive beyond the copy.
constexpr std::uint64_t kReserve = 1000;

// The name is matched without regard to case, so "sysdbf.dbf" counts as "SYSDBF.DBF" on a
// case-sensitive file system too. Errors count as no file.
bool holdsFile(const QString& folder, const char* file)
{
    std::error_code error;
    return fs::is_regular_file(platform::os::findIgnoringCase((fs::path(folder.toStdString()) / file).string()), error);
}

// True when the folders are one (a folder that does not exist is none of them).
bool sameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// The pictures folder when it holds files to back up, else empty.
QString picturesFolder()
{
    const QString pictures = globalText("BILDER").trimmed();
    std::error_code error;
    if (pictures.isEmpty() || !fs::is_directory(pictures.toStdString(), error)
        || FolderCopy::plainFiles(pictures.toStdString()).empty())
        return {};
    return pictures;
}

QString withoutTrailingSeparator(QString folder)
{
    // The length test keeps a lone "/" intact, which would otherwise become an empty path;
    // "/daten/" becomes "/daten".
    if (folder.size() > 1 && platform::os::isSeparator(folder.back().toLatin1()))
        folder.chop(1);
    return folder;
}

} // namespace

DDLGDATENSICHERUNG::DDLGDATENSICHERUNG(QWidget* owner)
    : DDLGDATENSICHERUNG_VO(owner)
{
    bindCommands<DDLGDATENSICHERUNG>({{"PSHDATENORDNER", &DDLGDATENSICHERUNG::PSHDATENORDNER},
                                      {"PSHDATENSICHERUNG", &DDLGDATENSICHERUNG::PSHDATENSICHERUNG},
                                      {"PSHHILFE", &DDLGDATENSICHERUNG::PSHHILFE},
                                      {"PSHOK", &DDLGDATENSICHERUNG::PSHOK}});
    // The complete backup is preselected, as kind() maps this button to 3.
    RADIOBUTTONGROUP1(QStringLiteral("rdb3"));
    // A folder written on Windows names the same place here.
    SLEPFAD(QString::fromStdString(platform::os::fromWindowsPath(GETSYSDBF(QStringLiteral("S_SLANG3")).toText().trimmed().toStdString())));
}

int DDLGDATENSICHERUNG::kind() const
{
    const QString chosen = RADIOBUTTONGROUP1();
    // Anything but the first two buttons counts as 3, the complete backup.
    return chosen == QLatin1String("rdb1") ? 1 : chosen == QLatin1String("rdb2") ? 2 : 3;
}

void DDLGDATENSICHERUNG::PSHDATENORDNER()
{
    const QString chosen = MessageService::current()
                               .chooseFile({ChooserMode::Folder, QStringLiteral("Verzeichnisse"), SLEPFAD(), {}})
                               .trimmed();
    if (chosen.isEmpty())
        return;
    // The field takes the folder before it is saved, so a failed save still leaves it usable for
    // this session.
    SLEPFAD(chosen);
    if (!PUTSYSDBF(QStringLiteral("S_SLANG3"), chosen))
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Der Sicherungsordner konnte nicht gespeichert werden."));
}

void DDLGDATENSICHERUNG::PSHDATENSICHERUNG()
{
    // Held until the function returns, so checks, copying and the final message all run under it.
    const StationLockout lockout(std::uint32_t(globalNumber("ANMELDUNG")));
    if (!lockout.held()) {
        StationLockout::sayOtherStations();
        return;
    }
    const QString data = withoutTrailingSeparator(globalText("DBF").trimmed());
    const QString backup = SLEPFAD().trimmed();
    if (!CHECKPFADE(backup, data))
        return;
    // A dated folder is made only after the checks have passed, so a refused backup leaves no
    // empty folder behind.
    const QString target = kind() == 1 ? backup : ERZEUGE_DATUMSVERZEICHNISSE(backup);
    if (target.isEmpty())
        return;
    if (!DATEI_KOPIEREN(data, target)) {
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Der Kopiervorgang hatte Fehler!"));
        return;
    }
    const QString done = kind() == 1 ? QStringLiteral("Daten in den Sicherungsordner kopieren.")
                                     : QStringLiteral("Daten in den Sicherungsordner mit Datumszeitordner kopieren.");
    infoBox(QStringLiteral("INFO!"), done + QStringLiteral("\r\n\r\nZiel: %1\r\nGesicherte und geprüfte Dateien: %2")
                                                .arg(target)
                                                .arg(m_copiedFiles));
}

bool DDLGDATENSICHERUNG::CHECKPFADE(const QString& backup, const QString& data)
{
    bool overwrite = false;
    if (kind() == 1 && holdsFile(backup, "SYSDBF.DBF") && holdsFile(backup, "SYSDRUCK.DBF") && holdsFile(backup, "USER.dbf"))
        overwrite = questionBox(QStringLiteral("ÜBERSCHREIBEN!"), QStringLiteral("Möchten Sie die Altsicherung überschreiben?"),
                                MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes;
    const QString pictures = picturesFolder();
    // Whole units, with the remainder dropped: 5,000,999 bytes count as 5000.
    const std::uint64_t size = (FolderCopy::plainFilesSize(data.toStdString())
                                + (pictures.isEmpty() ? 0 : FolderCopy::plainFilesSize(pictures.toStdString())))
                               / kUnit;
    // Free space that cannot be told counts as 0 and so fails the test below.
    const std::uint64_t free = m_environment.freeSpace(backup).value_or(0) / kUnit;
    QString message;
    // After a Yes to overwriting only the reserve must be free, otherwise the copy must fit as
    // well: a size of 5000 units needs more than 6000 free. Equality is not enough.
    if (!(overwrite ? free > kReserve : free > size + kReserve))
        message = QStringLiteral("Nicht genügend Speicher auf Sicherungsträger frei!");
    // This check comes second and replaces the message about space. A missing folder, whose free
    // space cannot be told, is thereby reported as a wrong path and not as a full drive.
    std::error_code error;
    const fs::path backupPath = backup.toStdString();
    // A backup folder in which the data folder itself would be the destination is refused too.
    if (backup.isEmpty() || !fs::is_directory(backupPath, error)
        || (kind() == 1 && sameFolder(backupPath / GETKOPIERORDNER(data).toStdString(), data.toStdString())))
        message = QStringLiteral("Pfade stimmen nicht!");
    if (message.isEmpty())
        return true;
    infoBox(QStringLiteral("INFO!"), message);
    return false;
}

QString DDLGDATENSICHERUNG::ERZEUGE_DATUMSVERZEICHNISSE(const QString& backup)
{
    QString path;
    const QString folder = backup.trimmed();
    if (!folder.isEmpty()) {
        path = QString::fromStdString((fs::path(folder.toStdString())
                                       / m_environment.now().toString(QStringLiteral("dd-MM-yyyy_HH-mm-ss")).toStdString())
                                          .string());
        if (kind() == 3)
            path += QStringLiteral("_KOMPLETT");
        std::error_code error;
        // create_directory returns false for a folder that already exists, so a second backup
        // within the same second is refused and not mixed into the first. It makes one level only,
        // so the backup folder itself must exist.
        if (!fs::create_directory(path.toStdString(), error))
            path.clear();
    }
    if (path.isEmpty())
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Das Datumsverzeichnis konnte nicht angelegt werden!"));
    return path;
}

bool DDLGDATENSICHERUNG::DATEI_KOPIEREN(const QString& source, const QString& target)
{
    // Reset here because up to three copies share the counter, and the closing message shows its
    // value.
    m_copiedFiles = 0;
    // The returned path is where the data ended up, empty on failure; the pictures step needs it
    // to find the matching place inside the copy.
    const QString dataCopy = VERZEICHNISKOPIEREN(source, target, &m_copiedFiles);
    bool copied = !dataCopy.isEmpty() && copyPictures(source, target, dataCopy);
    // The program folder is copied only if data and pictures succeeded. Files already copied are
    // left in the target after a failure.
    if (kind() == 3 && copied)
        copied = !VERZEICHNISKOPIEREN(m_environment.programFolder, target, &m_copiedFiles).isEmpty();
    return copied;
}

// Places the pictures by their position relative to the data folder: same folder, outside it, or
// somewhere below it.
bool DDLGDATENSICHERUNG::copyPictures(const QString& source, const QString& target, const QString& dataCopy)
{
    const QString pictures = picturesFolder();
    if (pictures.isEmpty())
        return true;
    std::error_code error;
    // lexically_relative compares text only, so links and dots are resolved in both paths first.
    const fs::path own = fs::weakly_canonical(pictures.toStdString(), error);
    const fs::path relative = own.lexically_relative(fs::weakly_canonical(source.toStdString(), error));
    // The data folder itself: its files are copied already.
    if (relative == ".")
        return true;
    // With data in "/daten", pictures in "/bilder" give "../bilder" and count as outside. An empty
    // result means that no relative path could be formed, and is treated the same way.
    if (relative.empty() || *relative.begin() == "..")
        return !VERZEICHNISKOPIEREN(pictures, target, &m_copiedFiles).isEmpty();
    // For "/daten/medien/bilder" the relative path is "medien/bilder"; its parent "medien" is
    // appended to the data copy, and the pictures folder is copied into that.
    const fs::path parent = fs::path(dataCopy.toStdString()) / relative.parent_path();
    // The data copy takes plain files only, so folders between it and the pictures have to be made
    // here.
    fs::create_directories(parent, error);
    return !VERZEICHNISKOPIEREN(QString::fromStdString(own.string()), QString::fromStdString(parent.string()),
                                &m_copiedFiles)
                .isEmpty();
}

void DDLGDATENSICHERUNG::PSHHILFE()
{
    showHelpTopic(this, QStringLiteral("Datensicherung"));
}

void DDLGDATENSICHERUNG::PSHOK()
{
    accept();
}
