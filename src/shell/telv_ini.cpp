/*
 * Keeps the folder settings in the file and the matching globals in step, in both directions.
 */
#include "shell/telv_ini.h"

#include "admin/program_folders.h"
#include "platform/os/settings_file.h"
#include "util/file_names.h"
#include "util/global_store.h"
#include "util/ini_file.h"

using platform::runtime::Value;

bool TELV_INI(const std::string& folder)
{
    std::string path;
    if (!prepareSettingsFile(path))
        return false;
    IniFile settings(path);
    if (!settings.WriteString("DBF", "PATH", folder).ok())
        return false;
    // Set only after the write succeeded, so a failed write leaves the running program on its old
    // data folder.
    SETGLOBAL("DBF", Value::text(folder));
    return true;
}

platform::Status readFolderSettings()
{
    const std::string path = settingsFilePath();
    // Checked before any global is touched, so an error leaves all three as they were.
    if (platform::Status readable = platform::os::SettingsFile(path).check(); !readable)
        return readable;
    const IniFile settings(path);
    for (const char* section : {"DBF", "BILDER", "REPORTS"})
        SETGLOBAL(section, Value::text(MAXIMALPFAD(settings.GetPath(section, "PATH"))));
    return platform::success();
}
