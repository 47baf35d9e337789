// Lookup in the function table, by name without regard to case.
#include "platform/xbase/functions_p.h"

#include "platform/runtime/ascii_case.h"

namespace platform::xbase {

namespace {

// Finds a function's definition by scanning the group tables in turn; only the table's spelling is
// folded, so the name must arrive in upper case: DTOS finds DToS, dtos finds nothing.
bool sameName(std::string_view upperName, std::string_view name)
{
    if (upperName.size() != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (runtime::upperAscii(name[i]) != upperName[i])
            return false;
    }
    return true;
}

} // namespace

const FunctionDef* findFunction(std::string_view name)
{
    // The first match in this order wins.
    for (const auto group : {textFunctions(), dateFunctions(), numberFunctions(), miscFunctions()})
        for (const FunctionDef& def : group)
            if (sameName(name, def.name))
                return &def;
    return nullptr;
}

} // namespace platform::xbase
