/*
 * Moves a folder in an order where the old files go last. placement compares the resolved paths,
 * and run goes on only for Apart: it copies the folder, then the data folder's PDF folder, writes
 * the new path to the settings file and calls eraseOld. A failure up to that write returns false
 * before anything old is erased. What eraseOld cannot remove is shown in a box, and the move still
 * counts as done.
 */
#include "admin/folder_move.h"

#include "admin/folder_copy.h"
#include "admin/program_folders.h"
#include "admin/programminfo.h"
#include "admin/verzeichniskopieren.h"
#include "platform/gui/message_service.h"
#include "util/ini_file.h"

#include <QStringList>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path canonicalFolder(const QString& folder)
{
    QString trimmed = folder.trimmed();
    // Stops at one character, so that the root / stays.
    while (trimmed.size() > 1 && (trimmed.endsWith(QLatin1Char('/')) || trimmed.endsWith(QLatin1Char('\\'))))
        trimmed.chop(1);
    std::error_code error;
    // Resolves links and dots, and also accepts a path whose last parts do not exist yet.
    const fs::path canonical = fs::weakly_canonical(fs::path(trimmed.toStdString()), error);
    return error ? fs::path(trimmed.toStdString()).lexically_normal() : canonical;
}

// True when `inner` lies below `outer`.
bool below(const fs::path& inner, const fs::path& outer)
{
    // /a/b/c against /a/b gives c and counts as below; /a/x gives ../x and /a/b itself gives a
    // dot, and neither of these counts.
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

// The old files that the new folder holds (same name and size) are erased, then the old folder
// itself; what stays is named.
void eraseOld(const fs::path& old, const fs::path& copy)
{
    QStringList left;
    std::error_code error;
    for (const fs::path& file : FolderCopy::plainFiles(old)) {
        const fs::path copied = copy / file.filename();
        const bool held = fs::exists(copied, error) && fs::file_size(copied, error) == fs::file_size(file, error);
        if (!held || !fs::remove(file, error))
            left << QString::fromStdString(file.filename().string());
    }
    // Removes the folder only when it is empty, so a remaining file or subfolder leads on to the
    // message.
    if (fs::remove(old, error))
        return;
    for (fs::directory_iterator it(old, error), end; !error && it != end; it.increment(error)) {
        const QString name = QString::fromStdString(it->path().filename().string());
        if (!left.contains(name))
            left << name;
    }
    QString text = QStringLiteral("Altes Verzeichnis konnte nicht gelöscht werden!");
    if (!left.isEmpty())
        text += QStringLiteral("\r\nEs bleibt darin: ") + left.join(QStringLiteral(", "));
    platform::gui::infoBox(QStringLiteral("Achtung"), text);
}

} // namespace

FolderMove::Placement FolderMove::placement(const QString& folder, const QString& parent)
{
    const QString name = GETKOPIERORDNER(folder);
    const fs::path from = canonicalFolder(folder);
    const fs::path to = canonicalFolder(parent) / name.toStdString();
    // With the name DBF, /srv/DBF moved into /srv lands on itself. An empty name is refused the
    // same way.
    if (name.isEmpty() || from == to)
        return Placement::Same;
    if (below(to, from))
        return Placement::Inside;
    if (below(from, to))
        return Placement::Around;
    return Placement::Apart;
}

bool FolderMove::run(const QString& section, const QString& folder, const QString& parent)
{
    if (placement(folder, parent) != Placement::Apart)
        return false;
    const QString moved = VERZEICHNISKOPIEREN(folder, parent);
    if (moved.isEmpty())
        return false;
    // The data folder's PDF folder goes with it: the settings name it relatively.
    const fs::path pdf = canonicalFolder(folder) / kPdfFolderName;
    const fs::path movedPdf = canonicalFolder(moved) / kPdfFolderName;
    std::error_code error;
    const bool withPdf = section.compare(QLatin1String("DBF"), Qt::CaseInsensitive) == 0 && fs::is_directory(pdf, error);
    if (withPdf)
        fs::create_directories(movedPdf, error);
    // Checked before the settings are written, so that a PDF file that failed to copy stops the
    // move while the old folder is still in force.
    if (withPdf && (error || !FolderCopy::run(pdf, movedPdf).failed.isEmpty())) {
        platform::gui::infoBox(QStringLiteral("Achtung"),
                               QStringLiteral("Der Ordner %1 konnte nicht mitkopiert werden.").arg(QString::fromStdString(pdf.string())));
        return false;
    }
    IniFile settings(settingsFilePath());
    if (!settings.WriteString(section.toStdString(), "PATH", moved.toStdString()).ok())
        return false;
    // The PDF folder goes first, because the old folder around it can be removed only once it is
    // empty.
    if (withPdf)
        eraseOld(pdf, movedPdf);
    eraseOld(canonicalFolder(folder), canonicalFolder(moved));
    return true;
}
