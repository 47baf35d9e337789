// The report file a print definition names must lie in the data folder; the reports delivered with
// the program complete it.
#pragma once

#include <QString>

// True when `name` is a file of `folder` (found without regard to case), if need be after copying
// it from the reports folder (global value REPORTS) into the data folder (DBF), which is reported in
// a box. False, after the box "Diesen Report -> name <- gibt es nicht!", when it is in neither, when
// the copy failed, or when the name is no bare file name (a folder part, "." or ".." would lead
// outside the folders).
bool REP_CHECK_COPY(const QString& folder, const QString& name);
