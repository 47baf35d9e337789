/*
 * Reads the live records of the command table into memory, one pass from top to end, and hands
 * them back sorted by running number. The first error met while opening, counting, moving or
 * reading a field ends the reading, and no partial list is returned. The table is opened
 * read-only, without index and with deleted records hidden.
 */
#include "update/update_command.h"

#include "update/field_values.h"

#include "platform/dbf/table.h"

#include <algorithm>

platform::Result<UpdateCommandTable> readUpdateCommands(const std::string& path, platform::dbf::Env* env)
{
    platform::dbf::OpenOptions options;
    options.readOnly = true;
    options.deletedHidden = true;
    options.env = env;
    auto table = platform::dbf::Table::openWithoutIndex(path, options);
    if (!table)
        return table.error();
    platform::dbf::Table& t = **table;
    UpdateCommandTable result;
    auto count = t.recordCount();
    if (!count)
        return count.error();
    result.recordCount = *count;
    const auto text = [&t](const char* field) -> platform::Result<std::string> {
        auto value = t.getText(field);
        if (!value)
            return value.error();
        return update::trimmed(*value);
    };
    for (platform::Status moved = t.goTop(); !t.eof(); moved = t.skip()) {
        if (!moved)
            return moved.error();
        UpdateCommand command;
        auto number = t.getNumber("LFDNR");
        auto version = t.getText("VERSION");
        auto befehl = text("BEFEHL");
        auto p1 = text("P1");
        auto p2 = text("P2");
        auto p3 = text("P3");
        // Has to come before the values are used below; the first failed field in this order
        // decides the error.
        for (const platform::Error* error : {number ? nullptr : &number.error(), version ? nullptr : &version.error(),
                                             befehl ? nullptr : &befehl.error(), p1 ? nullptr : &p1.error(),
                                             p2 ? nullptr : &p2.error(), p3 ? nullptr : &p3.error()})
            if (error)
                return *error;
        // A record without a running number counts as 0 and sorts before the positive ones.
        command.LFDNR = number->value_or(0);
        // For a text of blanks only, npos + 1 wraps to 0 and the version becomes empty; leading
        // blanks stay.
        command.VERSION = version->substr(0, version->find_last_not_of(' ') + 1);
        command.BEFEHL = *befehl;
        command.P1 = *p1;
        command.P2 = *p2;
        command.P3 = *p3;
        result.commands.push_back(std::move(command));
    }
    std::stable_sort(result.commands.begin(), result.commands.end(),
                     [](const UpdateCommand& a, const UpdateCommand& b) { return a.LFDNR < b.LFDNR; });
    return result;
}
