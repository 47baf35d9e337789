// The error log "ERROR_DBF.LOG" of the data folder: a Windows-1252 text file with CRLF lines that
// only grows. Several stations append to it; each entry is one write of one line.
#pragma once

#include "db/base/routinescope.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace db {

// Appends `text` and CRLF to the log of the data folder (the global value DBF), creating the file
// with its title line first. An empty text writes nothing and returns true. Returns false when the
// file cannot be created (after showing the system's error text in a box titled "ERROR_APP"), when
// the existing file cannot be opened for appending, or when the text holds a character that
// Windows-1252 cannot store.
bool ERROR_APP(const QString& text);

// One log entry: "dd.mm.yyyy-hh:mm:ss" and ", NAME:LINE" for each level from the innermost outward,
// ending before a level named "START" and after at most 11 levels.
QString errorLogEntry(const QDateTime& when, const std::vector<RoutineLevel>& levels);

} // namespace db
