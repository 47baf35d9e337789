// A symmetric, length-preserving scrambling of short texts with a key. Applying it twice with the
// same key gives the text back. Printable ASCII stays printable ASCII and bytes 0x80..0xFF stay
// in that range, so the result is stored in a character field like any text; control bytes pass
// unchanged. It hides names from a casual look at the file; it is not encryption.
#pragma once

#include "platform/runtime/result.h"

#include <string>
#include <string_view>

namespace platform::runtime {

// InvalidArgument when the key is empty.
Result<std::string> applyStringCipher(std::string_view text, std::string_view key);

} // namespace platform::runtime
