// Defaults of the evaluation context: nothing is available unless the caller provides it.
#include "platform/xbase/record_context.h"

namespace platform::xbase {

const char* RecordContext::recordBuffer(int) const
{
    return nullptr;
}

Result<runtime::Value> RecordContext::fieldValue(const FieldSlot&) const
{
    return makeError(ErrorCode::NotFound, "Feldwert nicht verfügbar");
}

Result<runtime::Value> RecordContext::variable(int) const
{
    return makeError(ErrorCode::NotFound, "Variable nicht verfügbar");
}

} // namespace platform::xbase
