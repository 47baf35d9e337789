// Files of the data folder (the global value DBF, which ends with a separator).
#pragma once

#include <QString>

namespace db {

QString dataFolder();
// The data folder's file of that name, found without regard to case; as given when none exists.
QString dataFile(const QString& name);

} // namespace db
