// What a data backup needs of the machine beyond the folders it copies: the free space of a drive,
// the clock for the names of date folders, and the program folder of a complete backup. Tests give
// their own.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

struct BackupEnvironment {
    // Bytes free for the folder's drive; nullopt when that cannot be told.
    std::function<std::optional<std::uint64_t>(const QString& folder)> freeSpace;
    std::function<QDateTime()> now;
    QString programFolder;

    // The machine's own.
    static BackupEnvironment machine();
};
