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

// Sounds the tone that the Windows tone number stands for through the message service: 0x10 the
// stop tone, 0x20 the question, 0x30 the warning, 0x40 the information tone; any other number
// (0xFFFF when the host gives none) the plain tone.
void Beep(long tone = 0xFFFF);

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
