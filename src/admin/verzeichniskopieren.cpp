/*
 * Copies a folder under its own name into a target folder: "C:/Daten/PDF" copied to "D:/Kopie"
 * lands in "D:/Kopie/PDF/". The last part of the source path gives the name, CHECK_PUT_PFAD makes
 * the destination or asks before using an existing one, and FolderCopy does the copying. An empty
 * text is the answer for any step that failed or was declined.
 */
#include "admin/verzeichniskopieren.h"

#include "admin/folder_copy.h"
#include "platform/gui/message_service.h"
#include "platform/os/paths.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace platform::gui;

namespace {

// Files named in the failure message; more are counted.
constexpr qsizetype kNamedFailures = 10;

QString withSeparator(const QString& folder)
{
    // An empty folder stays empty, since a separator alone would name the root.
    return folder.isEmpty() || platform::os::isSeparator(folder.back().toLatin1()) ? folder : folder + QLatin1Char('/');
}

void sayNotCopied(const QStringList& failed)
{
    QString text = QStringLiteral("Es ist ein Kopierfehler aufgetreten. Bitte prüfen Sie den Speicherplatz auf dem "
                                  "Ziellaufwerk!\r\nNicht kopiert: ")
        + failed.mid(0, kNamedFailures).join(QStringLiteral(", "));
    // With 12 failures the message names ten files and ends in " und 2 weitere".
    if (failed.size() > kNamedFailures)
        text += QStringLiteral(" und %1 weitere").arg(failed.size() - kNamedFailures);
    infoBox(QStringLiteral("ACHTUNG!"), text);
}

} // namespace

QString GETKOPIERORDNER(const QString& folder)
{
    QString name = folder.trimmed();
    // A drive root has no name to copy under: "C:" is too short, and "C:/" loses its separator
    // below and has no other.
    if (name.size() < 3)
        return {};
    if (platform::os::isSeparator(name.back().toLatin1()))
        name.chop(1);
    qsizetype last = -1;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (platform::os::isSeparator(name[i].toLatin1()))
            last = i;
    return last < 0 ? QString() : name.mid(last + 1);
}

QString CHECK_PUT_PFAD(bool make, const QString& folder)
{
    const QString trimmed = folder.trimmed();
    if (make) {
        const fs::path path = trimmed.toStdString();
        std::error_code error;
        // False means either that the folder exists already or that it could not be made, and the
        // next test tells these apart. Only the last level is made, so the parent has to exist.
        if (!fs::create_directory(path, error)) {
            if (error || !fs::is_directory(path, error))
                return {};
            if (questionBox(QStringLiteral("Hinweis!"), QStringLiteral("Zielverzeichnis ") + trimmed + QStringLiteral(" überschreiben?"),
                            MessageButtons::YesNo, MessageIcon::Warning) != MessageAnswer::Yes)
                return {};
        }
    }
    // Without `make` nothing is checked on the disk; the path is just trimmed and given its
    // separator.
    return withSeparator(trimmed);
}

QString VERZEICHNISKOPIEREN(const QString& source, const QString& target, int* copiedFiles)
{
    const QString name = GETKOPIERORDNER(source);
    if (name.isEmpty())
        return {};
    const QString from = CHECK_PUT_PFAD(false, source);
    const QString destination = CHECK_PUT_PFAD(true, withSeparator(target.trimmed()) + name);
    if (from.isEmpty() || destination.isEmpty())
        return {};
    const FolderCopy::Outcome outcome = FolderCopy::run(from.toStdString(), destination.toStdString());
    // Added to the caller's count, not assigned, so several folders can be summed up from a start
    // value the caller sets. It comes before the failure test, so the files of a partly failed run
    // count too.
    if (copiedFiles)
        *copiedFiles += int(outcome.copied.size());
    if (!outcome.failed.isEmpty()) {
        sayNotCopied(outcome.failed);
        return {};
    }
    // A source without files also gives the empty text, although the destination folder exists by
    // now.
    return outcome.copied.isEmpty() ? QString() : destination;
}
