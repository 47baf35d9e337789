/*
 * Cuts texts and paths into parts, maps Windows tones and folders to platform services, and checks
 * the library's version against the host's. The functions keep no state of their own; KillGlobal
 * and LORM01 work on the shared global store, so the host has to set CVERSION before it calls
 * LORM01.
 */
#include "libs/system_functions.h"

#include "platform/gui/message_service.h"
#include "platform/os/paths.h"
#include "platform/runtime/comparison.h"
#include "platform/os/special_folders.h"
#include "util/alltrim.h"
#include "util/global_store.h"

#include <filesystem>
#include <unistd.h>

namespace lorm00 {

std::string Token(const std::string& text, long n, char separator)
{
    std::size_t start = 0;
    // Each pass steps over one separator. For "a,b,c" and n = 3 the start moves from 0 to 2 to 4,
    // which leaves "c". After a trailing separator the start equals the length, which find and
    // substr accept, giving an empty part.
    for (long i = 1; i < n; ++i) {
        const auto sep = text.find(separator, start);
        if (sep == std::string::npos)
            return {};
        start = sep + 1;
    }
    const auto end = text.find(separator, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

platform::runtime::Value KillGlobal(const std::string& name)
{
    return FUNGLOBAL_(name, platform::runtime::Value(), GlobalAction::KILL);
}

void Beep(long tone)
{
    using platform::gui::MessageIcon;
    const MessageIcon kind = tone == 0x10   ? MessageIcon::Stop
                             : tone == 0x20 ? MessageIcon::Question
                             : tone == 0x30 ? MessageIcon::Warning
                             : tone == 0x40 ? MessageIcon::Information
                                            : MessageIcon::None;
    platform::gui::MessageService::current().beep(kind);
}

std::string FileDrive(const std::string& path)
{
    const auto colon = path.find(':');
    return colon == std::string::npos ? std::string() : path.substr(0, colon);
}

std::string CheckPath(const std::string& path)
{
    std::string trimmed = AllTrim(path);
    // The test for empty text has to come first, because back() on an empty string is undefined.
    if (!trimmed.empty() && !platform::os::isSeparator(trimmed.back()))
        trimmed += '/';
    return trimmed;
}

void CreateDirectory(const std::string& path)
{
    const std::string native = platform::os::fromWindowsPath(path);
    if (native.empty())
        return;
    // With an error code, create_directories reports failure through it instead of throwing into
    // the host.
    std::error_code ec;
    std::filesystem::create_directories(native, ec);
}

std::string WindowsDirectory()
{
    return platform::os::configFolder().string() + "/";
}

std::string SystemDirectory()
{
    return "/usr/lib/";
}

bool LORM01()
{
    const auto host = GETGLOBAL("CVERSION");
    // The type is checked before asText, so a CVERSION that is not text leads to the message.
    if (host.type() == platform::runtime::ValueType::Text &&
        platform::runtime::compareText(host.asText(), kLibraryVersion, false) == 0)
        return true;
    const std::string_view version(kLibraryVersion);
    // Cuts at the first blank, so the box shows "3.1B3" without the padding.
    const std::string bare(version.substr(0, version.find(' ')));
    platform::gui::infoBox("INFO!", QString::fromStdString("Falsche DLL " + bare +
                                                           " . Sie müssen die Daten Updaten.\r\n"
                                                           "Das Programm wird verlassen."));
    return false;
}

} // namespace lorm00
