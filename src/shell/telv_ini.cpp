#include "shell/telv_ini.h"

#include "admin/program_folders.h"
#include "util/file_names.h"
#include "util/global_store.h"
#include "util/ini_file.h"

using platform::runtime::Value;

bool TELV_INI(const std::string& folder)
{
    IniFile settings(settingsFilePath());
    if (!settings.WriteString("DBF", "PATH", folder).ok())
        return false;
    SETGLOBAL("DBF", Value::text(folder));
    return true;
}

void readFolderSettings()
{
    const IniFile settings(settingsFilePath());
    for (const char* section : {"DBF", "BILDER", "REPORTS"})
        SETGLOBAL(section, Value::text(MAXIMALPFAD(settings.GetPath(section, "PATH"))));
}
