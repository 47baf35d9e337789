#include "platform/os/paths.h"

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

} // namespace

std::string fromWindowsPath(std::string_view value)
{
    if (hasDriveLetter(value)) {
        value.remove_prefix(2);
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
    if (isSeparator(name.back()) && (text.empty() || text.back() != '/'))
        text += '/';
    return text;
}

} // namespace platform::os
