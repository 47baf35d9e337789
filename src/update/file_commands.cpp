/*
 * Carries out the commands that work on whole files of the current data folder. Each one turns its
 * list parameter into names and looks them up in that folder without regard to case. Before a file
 * is overwritten, deleted or emptied, the context or its journal is told to keep the old one. The
 * first failing step makes the result false, and files handled before it stay as they are then.
 */
#include "update/file_commands.h"

#include "update/parameter_checks.h"
#include "update/update_names.h"

#include "platform/dbf/table_maintenance.h"

#include <algorithm>
#include <filesystem>

namespace update {

using platform::runtime::ValueType;

namespace {

// Items that are no text are dropped without an error, so a caller can't tell a mixed list from a
// shorter one.
std::vector<std::string> textsOf(const Value& list)
{
    std::vector<std::string> texts;
    for (const Value& item : itemsOf(list))
        if (item.type() == ValueType::Text)
            texts.push_back(item.asText());
    return texts;
}

} // namespace

bool COPY_FILES(const UpdateContext& context, const std::string& oldFolder, const Value& masks, const Value& exclusions)
{
    const std::vector<std::string> files = plainFileNames(oldFolder);
    std::vector<std::string> excluded;
    for (const Value& entry : itemsOf(exclusions)) {
        // An exclusion is itself a list with the mask as its first item, such as {{"A*.DBF"}}. A
        // plain text in its place gives NIL here and excludes nothing.
        const Value& mask = itemAt(entry, 1);
        if (mask.type() != ValueType::Text || !isBareName(mask.asText()))
            continue;
        for (const std::string& name : files)
            if (matchesMask(name, mask.asText()))
                excluded.push_back(name);
    }
    std::vector<std::string> toCopy;
    for (const std::string& mask : textsOf(masks)) {
        // The list of files is complete before the first copy, so a mask with a path in it fails
        // the command with nothing copied yet.
        if (!isBareName(mask))
            return false;
        for (const std::string& name : files)
            if (matchesMask(name, mask) && std::find(excluded.begin(), excluded.end(), name) == excluded.end()
                && std::find(toCopy.begin(), toCopy.end(), name) == toCopy.end())
                toCopy.push_back(name);
    }
    for (const std::string& name : toCopy) {
        if (!isBareName(name))
            continue;
        // A file of that name in the current folder, whatever the case of its name, is replaced.
        const std::string target = findInside(context.folder, name).value_or(*inside(context.folder, name)).string();
        const std::string source = (std::filesystem::path(oldFolder) / name).string();
        if (!context.journal.setAside(target) || !TakeoverJournal::copyFile(context.env(), source, target))
            return false;
    }
    return true;
}

bool DEL_FILES(const UpdateContext& context, const Value& names)
{
    bool result = true;
    for (const std::string& name : textsOf(names)) {
        // After a failure the remaining names are passed over, while a name that is not bare is
        // skipped and leaves the result true.
        if (!result || !isBareName(name))
            continue;
        if (const auto path = findInside(context.folder, name))
            result = context.journal.setAside(path->string()).ok();
    }
    return result;
}

bool ZAP_FILES(const UpdateContext& context, const Value& tables)
{
    for (const std::string& name : textsOf(tables)) {
        const auto path = findInside(context.folder, name);
        if (!path)
            continue;
        // Must come before the open, because zap empties the table in place.
        if (!context.preserveTable(path->string()))
            return false;
        auto table = context.openExclusive(path->string());
        if (!table || !platform::dbf::TableMaintenance::zap(**table) || !(*table)->close())
            return false;
    }
    return true;
}

} // namespace update
