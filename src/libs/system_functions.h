// Text, folder and system functions of the older utility library.
#pragma once

#include "platform/runtime/value.h"

#include <string>

namespace lorm00 {

// The n-th part of the text between separators; an index of 0 or 1 gives the first part, an index
// beyond the last part the empty text.
std::string Token(const std::string& text, long n, char separator = ',');

// Removes the global value and returns it; NIL when it was not stored.
platform::runtime::Value KillGlobal(const std::string& name);

// Sounds the desktop's warning tone through the message service; the tone number of Windows has no
// meaning here.
void Beep();

// The drive letter of a Windows name (everything before the first ':'); empty text without one.
std::string FileDrive(const std::string& path);

// The path trimmed of blanks with a separator appended when it ends without one. An empty path
// stays empty: it is never turned into the root folder.
std::string CheckPath(const std::string& path);

// Creates every missing level of the folder (native or Windows form); failures are ignored.
void CreateDirectory(const std::string& path);

// Stand-ins for the Windows folders, ending with a separator: the user's configuration folder for
// the Windows folder, /usr/lib/ for the system folder.
std::string WindowsDirectory();
std::string SystemDirectory();

// The library's version, compared with the host's global value CVERSION.
inline constexpr const char* kLibraryVersion = "3.1B3    ";

// TRUE when the host's global value CVERSION begins with the library's version; otherwise the
// message "Falsche DLL ..." and FALSE (ending the program is the host's part).
bool LORM01();

} // namespace lorm00
