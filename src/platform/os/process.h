// Starting another program without a shell: the program gets its arguments as a list, so no
// character in a file name can change what runs. Files are opened with the desktop's handler
// through the message service, so that tests can record it.
#pragma once

#include "platform/runtime/result.h"

#include <string>
#include <vector>

namespace platform::os {

// Starts the program (looked up in PATH when it has no '/') with the arguments and does not wait for
// it. NotFound when the program does not exist, IoError when it cannot be started.
Status startDetached(const std::string& program, const std::vector<std::string>& arguments);

} // namespace platform::os
