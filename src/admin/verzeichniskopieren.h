// The folder copy of the data backup and the folder move: a folder's plain files go into a subfolder
// of the target that has the folder's own name.
#pragma once

#include <QString>

// Copies the plain files of `source` into `target` + the source folder's name. The destination
// (ending in a separator) when at least one file was copied and none failed; else empty, after
// saying which files were not copied. An existing destination is used only when the user agrees.
// `copiedFiles`, when given, is raised by the number of files copied and compared.
QString VERZEICHNISKOPIEREN(const QString& source, const QString& target, int* copiedFiles = nullptr);
// The folder's last component; empty for a drive root or a name too short to be a folder.
QString GETKOPIERORDNER(const QString& folder);
// The trimmed folder with a separator appended. With `make` the folder is created first; an existing
// one is used when the user agrees to overwrite it. Empty when it cannot be used.
QString CHECK_PUT_PFAD(bool make, const QString& folder);
