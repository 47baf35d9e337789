// How a host on the same runtime calls the functions the library Lorm00 exports by name: every
// export takes the place for its result, its arguments and their number. An argument past the
// count is missing and takes its default, as NIL does. Methods take their object first.
#pragma once

#include "platform/runtime/value.h"

#include <cstddef>

extern "C" {
typedef void Lorm00Function(platform::runtime::Value* result, const platform::runtime::Value* args,
                            std::size_t count);
}
