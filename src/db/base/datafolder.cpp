/*
 * Joins a file name to the global DBF folder and looks for the result on disk.
 */
#include "db/base/datafolder.h"

#include "platform/dbf/file_finder.h"
#include "util/global_store.h"

namespace db {

QString dataFolder()
{
    // A DBF that is not text gives an empty folder, leaving the bare name.
    const platform::runtime::Value folder = GETGLOBAL("DBF");
    return folder.type() == platform::runtime::ValueType::Text ? QString::fromStdString(folder.asText()) : QString();
}

QString dataFile(const QString& name)
{
    const QString path = dataFolder() + name;
    const auto found = platform::dbf::FileFinder::find(path.toStdString());
    return found ? QString::fromStdString(*found) : path;
}

} // namespace db
