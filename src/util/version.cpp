#include "util/version.h"

#include <cstdio>

namespace {

// The version the build gives the program ("05.01.01" for 5.1.1); all three texts are that one.
std::string compiledVersion()
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", TELV_VERSION_MAJOR, TELV_VERSION_MINOR, TELV_VERSION_PATCH);
    return text;
}

} // namespace

std::string ZADODEDUROZU_EXE_VERSION()
{
    return compiledVersion();
}

std::string ZADODEDUROZU_DLL_VERSION()
{
    return compiledVersion();
}

std::string ZADODEDUROZU_TELV_VERSION()
{
    return compiledVersion();
}
