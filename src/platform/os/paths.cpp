/*
 * Turns names as Windows settings spell them into native ones and finds the files they mean where
 * case matters. fromWindowsPath works on the text alone; fullPathName builds on it, then makes the
 * result absolute and normal. findIgnoringCase reads a folder and compares names folded through
 * Windows-1252.
 */
#include "platform/os/paths.h"

#include "platform/runtime/codepage.h"

#include <filesystem>
#include <system_error>


namespace platform::os {

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

namespace {

bool hasDriveLetter(std::string_view value)
{
    return value.size() >= 2 && value[1] == ':' &&
           ((value[0] >= 'A' && value[0] <= 'Z') || (value[0] >= 'a' && value[0] <= 'z'));
}

// A file name upper-cased as Windows would (the letters of Windows-1252, umlauts included); a name
// that 1252 cannot spell stays as it is and matches only exactly.
std::string foldedName(const std::string& utf8)
{
    using runtime::CodePage;
    auto bytes = runtime::fromUtf8(utf8, CodePage::Cp1252);
    if (!bytes)
        return utf8;
    return runtime::toUtf8(runtime::upper(*bytes, CodePage::Cp1252), CodePage::Cp1252);
}

} // namespace

std::string fromWindowsPath(std::string_view value)
{
    if (hasDriveLetter(value)) {
        value.remove_prefix(2);
        // Without a separator after the colon a slash is put in front: "C:Daten" gives "/Daten",
        // and "C:" alone gives "/".
        if (value.empty() || !isSeparator(value.front()))
            return "/" + fromWindowsPath(value);
    }
    std::string out(value);
    for (char& c : out) {
        if (c == '\\')
            c = '/';
    }
    return out;
}

Result<std::string> fullPathName(std::string_view name)
{
    if (name.empty())
        return makeError(ErrorCode::InvalidArgument, "empty file name");
    std::error_code ec;
    auto full = std::filesystem::absolute(std::filesystem::path(fromWindowsPath(name)), ec);
    if (ec)
        return makeError(ErrorCode::IoError, ec.message(), std::string(name));
    std::string text = full.lexically_normal().string();
    // The normal form may already end in '/', as the root does, so a slash is added only when
    // missing.
    if (isSeparator(name.back()) && (text.empty() || text.back() != '/'))
        text += '/';
    return text;
}

std::string findIgnoringCase(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    // Only the last part is searched for; the folders before it must be spelled exactly.
    if (fs::exists(p, ec) || !p.has_filename())
        return path;
    // "." serves only for listing: the result is built from p.parent_path(), so a bare name stays
    // bare.
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string wanted = foldedName(p.filename().string());
    // An unreadable folder sets ec and ends the loop, which gives path back unchanged.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (foldedName(name) == wanted)
            return (p.parent_path() / name).string();
    }
    return path;
}

} // namespace platform::os
