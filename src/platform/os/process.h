// Starting another program, or the desktop's handler for a file, without a shell: the program gets
// its arguments as a list, so no character in a file name can change what runs.
#pragma once

#include "platform/runtime/result.h"

#include <string>
#include <vector>

namespace platform::os {

// Starts the program (looked up in PATH when it has no '/') with the arguments and does not wait for
// it. NotFound when the program does not exist, IoError when it cannot be started.
Status startDetached(const std::string& program, const std::vector<std::string>& arguments);

// Opens a file or an address with the desktop's handler for it (xdg-open). The handler reports its
// own failures; NotFound only when xdg-open itself is missing.
Status openWithDesktop(const std::string& fileOrAddress);

} // namespace platform::os
