// Settings files of the Windows INI kind, read and written by section and key: the program's
// Telv-Zezedazo.ini and the second file named after the program. Sections and keys match without
// regard to case; texts are UTF-8 here and Windows-1252 in the file.
#pragma once

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

#include <cstdint>
#include <string>
#include <vector>

class IniFile {
public:
    // Values longer than this many characters are cut on reading.
    static constexpr std::size_t kMaxValueLength = 2047;
    // The list of key names of a section, separators included, holds at most this many characters.
    static constexpr std::size_t kMaxSectionLength = 4095;

    explicit IniFile(const std::string& fileName);

    // A name without any point gets ".INI"; a name without a folder lies in the current folder.
    // Windows names (backslashes, drive letter) are taken over in native form.
    void Init(const std::string& fileName);
    const std::string& FullPath() const { return m_fullPath; }

    // Empty text when the file, the section or the key is absent.
    std::string GetString(const std::string& section, const std::string& key) const;
    std::string GetStringUpper(const std::string& section, const std::string& key) const;
    std::string GetStringProper(const std::string& section, const std::string& key) const;
    // The value's bytes read as DOS code page 850 rather than Windows-1252.
    std::string GetStringOem(const std::string& section, const std::string& key) const;
    std::string GetStringCrypt(const std::string& section, const std::string& key) const;
    // A folder: in native form, with its case kept and a separator appended when it has none.
    // Empty text when the entry is absent or empty: a missing folder is never taken for the root.
    std::string GetPath(const std::string& section, const std::string& key) const;
    // The value's leading decimal digits as an unsigned 32-bit number; 0 when absent.
    std::uint32_t GetInt(const std::string& section, const std::string& key) const;
    bool GetLogic(const std::string& section, const std::string& key) const;
    // Names of the keys of the section in file order; empty when it is absent or has none.
    std::vector<std::string> GetSection(const std::string& section) const;

    // Writes create the file, the section and the key as needed, and reach the disk before they
    // return. They report a file that cannot be written, and a text the file cannot hold.
    platform::Status WriteString(const std::string& section, const std::string& key, const std::string& value);
    platform::Status WriteStringUpper(const std::string& section, const std::string& key, const std::string& value);
    platform::Status WriteStringProper(const std::string& section, const std::string& key, const std::string& value);
    platform::Status WriteStringOem(const std::string& section, const std::string& key, const std::string& value);
    platform::Status WriteStringCrypt(const std::string& section, const std::string& key, const std::string& value);
    // The number as text without blanks, with that many decimals.
    platform::Status WriteInt(const std::string& section, const std::string& key, double number, int decimals = 0);
    // "TRUE" or "FALSE".
    platform::Status WriteLogic(const std::string& section, const std::string& key, bool value);
    platform::Status DeleteEntry(const std::string& section, const std::string& key);
    platform::Status DeleteSection(const std::string& section);

private:
    // The file as it is spelt on disk (found without regard to case), or the name as given.
    std::string file() const;
    // The value's Windows-1252 bytes, cut to the length limit; empty when absent.
    std::string rawValue(const std::string& section, const std::string& key) const;
    platform::Status writeRaw(const std::string& section, const std::string& key, const std::string& bytes);

    std::string m_fullPath;
};

// The settings file win.ini in the stand-in for the Windows folder (the user's configuration folder).
class WinIniFile : public IniFile {
public:
    WinIniFile();
};

// TRUE for a logic TRUE, the number 1, and the texts ein, on, ja, yes, true, j, y and 1 in any case.
bool Usual2Logic(const platform::runtime::Value& value);

// The texts between the separators, each trimmed of blanks; n separators give n + 1 elements.
std::vector<std::string> String2Array(const std::string& text, char separator = ',');

// Length-preserving scramble of the bytes of a text, and its inverse (for texts of up to 255
// characters whose codes are below 255). It hides a text from a glance, nothing more.
std::string WCrypt(const std::string& bytes);
std::string DeCrypt(const std::string& bytes);
