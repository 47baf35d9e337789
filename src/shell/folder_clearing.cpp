/*
 * Empties a folder of its plain files and removes a folder, both behind the same guard. Each
 * routine trims the given name and refuses an empty one or a protected folder before it touches
 * the disk. The emptying has to come first, since the removal takes away a directory only when
 * nothing is left in it.
 */
#include "shell/folder_clearing.h"

#include "admin/program_folders.h"
#include "platform/gui/message_service.h"
#include "platform/os/special_folders.h"

#include <QString>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

void sayClearingFailed()
{
    platform::gui::infoBox(QStringLiteral("ACHTUNG!"),
                           QStringLiteral("Es ist ein Löschfehler aufgetreten. Bitte prüfen Berechtigungen prüfen."));
}

// The root, the home folder and the program folder (or a folder above them) are never cleared.
bool protectedFolder(const fs::path& folder)
{
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(folder, error);
    for (const fs::path& kept : {fs::path("/"), platform::os::homeFolder(), fs::path(programFolder())}) {
        const fs::path keptCanonical = fs::weakly_canonical(kept, error);
        const auto rel = keptCanonical.lexically_relative(canonical);
        // The kept folder's path as seen from `folder` decides: for a kept /home/u, the folder
        // /home gives "u" and is protected, while /home/u/data gives ".." and may be cleared.
        if (!rel.empty() && *rel.begin() != "..")
            return true;
    }
    return false;
}

fs::path trimmed(const std::string& folder)
{
    const auto first = folder.find_first_not_of(' ');
    // A name of nothing but spaces becomes an empty path, which both callers refuse.
    if (first == std::string::npos)
        return {};
    return fs::path(folder.substr(first, folder.find_last_not_of(' ') - first + 1));
}

} // namespace

bool LOESCHE_ALLE_DATEIEN(const std::string& folder)
{
    const fs::path path = trimmed(folder);
    if (path.empty() || protectedFolder(path)) {
        sayClearingFailed();
        return false;
    }
    std::error_code error;
    bool anyFile = false;
    bool allErased = true;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file())
            continue;
        anyFile = true;
        // Kept apart from `error`, which ends the loop: after a failed erase the remaining files
        // are still tried.
        std::error_code removeError;
        if (!fs::remove(it->path(), removeError))
            allErased = false;
    }
    if (error || !allErased) {
        sayClearingFailed();
        return false;
    }
    // A folder without plain files gives false here with no box, because nothing failed.
    return anyFile;
}

bool LOESCHE_LEERES_VERZEICHNIS(const std::string& folder)
{
    const fs::path path = trimmed(folder);
    std::error_code error;
    if (path.empty() || protectedFolder(path) || !fs::remove(path, error)) {
        platform::gui::infoBox(QStringLiteral("Achtung"), QStringLiteral("Altes Verzeichnis konnte nicht gelöscht werden!"));
        return false;
    }
    return true;
}
