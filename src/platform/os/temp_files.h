// Unique temporary files in the temp folder.
#pragma once

#include "platform/runtime/result.h"

#include <filesystem>
#include <string_view>

namespace platform::os {

// Creates a new, empty file "<prefix>XXXXXX.TMP" in the temp folder, unique at the moment it is made,
// and returns its full name. The caller removes it.
Result<std::filesystem::path> createUniqueTempFile(std::string_view prefix);

} // namespace platform::os
