/*
 * Answers version questions for the two files of the running program without reading a resource.
 * The constructor stores the trimmed name and, if anything is left of it, READINFO compares the
 * canonical path with the executable and with the module holding this code. On a match the
 * compiled version text is packed into the fixed block, from which the two string getters unpack
 * it again. The named texts are filled only for one language and code page.
 */
#include "util/verinfo.h"

#include "util/version.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <optional>

namespace {

constexpr std::uint32_t kSignature = 0xFEEF04BD;
constexpr std::uint32_t kStructVersion = 0x00010000;
constexpr std::uint32_t kTypeApp = 1;
constexpr std::uint32_t kTypeDll = 2;
// The one block of version texts the program's files carry: U.S. English, Windows-1252.
constexpr const char* kTextBlock = "040904E4";

// Resolves links and relative parts so that two spellings of one file compare equal. A path that
// does not exist gives nullopt instead of an exception.
std::optional<std::filesystem::path> canonical(const std::filesystem::path& p)
{
    std::error_code ec;
    auto c = std::filesystem::canonical(p, ec);
    if (ec)
        return std::nullopt;
    return c;
}

// The shared library (or executable) that holds this code.
std::optional<std::filesystem::path> ownModule()
{
    // dladdr maps the address of a function defined here to the file it was loaded from.
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&MAKELANGID), &info) == 0 || !info.dli_fname)
        return std::nullopt;
    return canonical(info.dli_fname);
}

std::string hex4(std::uint16_t v)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(v));
    return text;
}

std::string versionText(std::uint32_t ms, std::uint32_t ls)
{
    return std::to_string(ms >> 16) + "." + std::to_string(ms & 0xFFFF) + "." + std::to_string(ls >> 16) + "." +
           std::to_string(ls & 0xFFFF);
}

} // namespace

std::uint16_t MAKELANGID(std::uint16_t primary, std::uint16_t sub)
{
    // The defaults 9 and 1 give 1 * 1024 + 9 = 1033, which is 0409 in hexadecimal.
    return static_cast<std::uint16_t>(sub * 1024 + primary);
}

const std::array<const char*, 12>& VERINFO::valueNames()
{
    static const std::array<const char*, 12> names{
        "Comments",         "CompanyName",  "FileDescription", "FileVersion",
        "InternalName",     "LegalCopyright", "LegalTrademarks", "OriginalFilename",
        "PrivateBuild",     "ProductName",  "ProductVersion",  "SpecialBuild"};
    return names;
}

VERINFO::VERINFO(const std::string& resourceName, std::uint16_t language, std::uint16_t codePage)
    : m_language(language), m_codePage(codePage)
{
    RESOURCENAME(resourceName);
    if (!m_resourceName.empty())
        READINFO();
}

void VERINFO::RESOURCENAME(const std::string& name)
{
    // A name of nothing but blanks becomes empty, and the constructor then skips READINFO.
    const auto end = name.find_last_not_of(' ');
    m_resourceName = end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

void VERINFO::READINFO()
{
    const auto file = canonical(m_resourceName);
    if (!file)
        return;
    const auto exe = canonical("/proc/self/exe");
    const auto module = ownModule();
    const bool isExe = exe && *file == *exe;
    if (!isExe && !(module && *file == *module))
        return;

    m_size = sizeof(FixedInfo);
    unsigned major = 0, minor = 0, patch = 0;
    // %u reads decimal, so leading zeros do no harm: "05.01.01" gives 5, 1 and 1.
    std::sscanf(ZADODEDUROZU_EXE_VERSION().c_str(), "%u.%u.%u", &major, &minor, &patch);
    FixedInfo fixed;
    fixed.signature = kSignature;
    fixed.structVersion = kStructVersion;
    fixed.fileVersionMS = fixed.productVersionMS = (major << 16) | minor;
    fixed.fileVersionLS = fixed.productVersionLS = patch << 16;
    fixed.fileType = isExe ? kTypeApp : kTypeDll;
    COPYVS(fixed);

    // Language 1033 and code page 1252 make "0409" + "04E4". With another pair the fixed data
    // stays filled, but the texts remain empty.
    if (hex4(m_language) + hex4(m_codePage) != kTextBlock)
        return;
    const auto& names = valueNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = names[i];
        if (name == "FileVersion" || name == "ProductVersion")
            m_values[i] = ZADODEDUROZU_EXE_VERSION();
        else if (name == "OriginalFilename")
            m_values[i] = file->filename().string();
    }
}

void VERINFO::COPYVS(const FixedInfo& fixed)
{
    m_fixed = fixed;
}

std::string VERINFO::FILEVERSIONSTR() const
{
    return versionText(m_fixed.fileVersionMS, m_fixed.fileVersionLS);
}

std::string VERINFO::PRODUCTVERSIONSTRING() const
{
    return versionText(m_fixed.productVersionMS, m_fixed.productVersionLS);
}
