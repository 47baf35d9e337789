// The chain of calling routines that the error log records; kept by the runtime, so that the window
// layer registers window commands too.
#pragma once

#include "platform/runtime/routine_chain.h"

namespace db {

using platform::runtime::RoutineLevel;
using platform::runtime::RoutineScope;
using platform::runtime::Where;

} // namespace db
