// Version information of a program or library file. Linux files carry no version resource: the
// program's own files (its executable and the library holding this code) answer with the version
// compiled into them; any other file reads as having no version resource.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Language identifier: sublanguage times 1024 plus primary language.
std::uint16_t MAKELANGID(std::uint16_t primary, std::uint16_t sub);

class VERINFO {
public:
    // The fixed part of a version resource, in its order.
    struct FixedInfo {
        std::uint32_t signature = 0;
        std::uint32_t structVersion = 0;
        std::uint32_t fileVersionMS = 0;
        std::uint32_t fileVersionLS = 0;
        std::uint32_t productVersionMS = 0;
        std::uint32_t productVersionLS = 0;
        std::uint32_t fileFlagsMask = 0;
        std::uint32_t fileFlags = 0;
        std::uint32_t fileOS = 0;
        std::uint32_t fileType = 0;
        std::uint32_t fileSubtype = 0;
        std::uint32_t fileDateMS = 0;
        std::uint32_t fileDateLS = 0;
    };
    // Names of the version texts, in the order of AVALUE.
    static const std::array<const char*, 12>& valueNames();

    explicit VERINFO(const std::string& resourceName, std::uint16_t language = MAKELANGID(9, 1),
                     std::uint16_t codePage = 1252);

    const std::string& RESOURCENAME() const { return m_resourceName; }
    // Stores the name without its trailing blanks.
    void RESOURCENAME(const std::string& name);

    void READINFO();
    void COPYVS(const FixedInfo& fixed);

    std::string FILEVERSIONSTR() const;
    std::string PRODUCTVERSIONSTRING() const;
    const std::array<std::string, 12>& AVALUE() const { return m_values; }

    // Size of the version data; 0 when the file has no version resource.
    std::uint32_t dataSize() const { return m_size; }
    const FixedInfo& fixedInfo() const { return m_fixed; }
    std::uint16_t language() const { return m_language; }
    std::uint16_t codePage() const { return m_codePage; }

private:
    std::string m_resourceName;
    std::uint32_t m_size = 0;
    FixedInfo m_fixed;
    std::uint16_t m_language;
    std::uint16_t m_codePage;
    std::array<std::string, 12> m_values;
};
