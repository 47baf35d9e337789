/*
 * Binds a backup's needs to the running machine: free space and clock are queried anew at each
 * call, the program folder is fixed when machine() runs.
 */
#include "admin/backup_environment.h"

#include "admin/program_folders.h"

#include <filesystem>

BackupEnvironment BackupEnvironment::machine()
{
    return {[](const QString& folder) -> std::optional<std::uint64_t> {
                std::error_code error;
                // The overload with an error code reports a missing folder without throwing.
                const auto space = std::filesystem::space(folder.toStdString(), error);
                if (error)
                    return std::nullopt;
                return space.available;
            },
            [] { return QDateTime::currentDateTime(); }, QString::fromStdString(::programFolder())};
}
