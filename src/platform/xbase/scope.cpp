// Default of the compile-time scope: no memory variables.
#include "platform/xbase/scope.h"

namespace platform::xbase {

Result<int> Scope::findVariable(std::string_view name) const
{
    return makeError(ErrorCode::NotFound, "Unbekannte Variable " + std::string(name));
}

} // namespace platform::xbase
