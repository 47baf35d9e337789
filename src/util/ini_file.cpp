/*
 * Reads and writes single entries of a settings file, converting between the UTF-8 texts callers
 * use and the Windows-1252 bytes that the case changes, code page 850 and the scramble work on.
 * Text getters fetch those bytes through rawValue, transform them and convert the result to UTF-8.
 * The converting writers do the reverse and end in writeRaw, while plain texts, numbers and logic
 * values go through WriteString. The one piece of state is the full path set by Init: each access
 * looks the file up again and builds a fresh SettingsFile, so the object caches no entries.
 */
#include "util/ini_file.h"

#include "platform/os/paths.h"
#include "platform/os/settings_file.h"
#include "platform/os/special_folders.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/number_format.h"
#include "util/alltrim.h"

#include <filesystem>

using platform::Status;
using platform::os::SettingsFile;
using platform::runtime::CodePage;
using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

std::string toUtf8(const std::string& bytes, CodePage cp = CodePage::Cp1252)
{
    return platform::runtime::toUtf8(bytes, cp);
}

// A byte counts as a letter when either case mapping changes it. 0xDF (sharp s) has no one-byte
// upper case in Windows-1252 and is named separately; without that, proper would take it for a
// word break and turn "straße" into "StraßE".
bool isLetter(unsigned char b)
{
    return platform::runtime::toUpper(b, CodePage::Cp1252) != b ||
           platform::runtime::toLower(b, CodePage::Cp1252) != b || b == 0xDF;
}

// First letter of each word upper case, the rest lower case (Windows-1252 bytes).
std::string proper(const std::string& bytes)
{
    std::string out = bytes;
    bool wordStart = true;
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        // Digits, hyphens and apostrophes also end a word: "o'neil 2nd" becomes "O'Neil 2Nd".
        if (!isLetter(b)) {
            wordStart = true;
            continue;
        }
        c = static_cast<char>(wordStart ? platform::runtime::toUpper(b, CodePage::Cp1252)
                                        : platform::runtime::toLower(b, CodePage::Cp1252));
        wordStart = false;
    }
    return out;
}

} // namespace

IniFile::IniFile(const std::string& fileName)
{
    Init(fileName);
}

void IniFile::Init(const std::string& fileName)
{
    std::string name = platform::os::fromWindowsPath(fileName);
    if (name.find('.') == std::string::npos)
        name += ".INI";
    std::filesystem::path path(name);
    // The current folder is fixed here, so changing it later does not move the file. If it cannot
    // be determined, the error_code form returns an empty path instead of throwing, and the name
    // stays relative.
    if (!path.has_parent_path()) {
        std::error_code ec;
        path = std::filesystem::current_path(ec) / path;
    }
    m_fullPath = path.string();
}

std::string IniFile::file() const
{
    return platform::os::findIgnoringCase(m_fullPath);
}

std::string IniFile::rawValue(const std::string& section, const std::string& key) const
{
    const auto value = SettingsFile(file()).value(section, key);
    // A failed read and an absent key both end as empty text, so callers cannot tell them apart.
    if (!value || !*value)
        return {};
    auto bytes = platform::runtime::fromUtf8(**value, CodePage::Cp1252);
    if (!bytes)
        return {};
    // Cut while one byte is still one character; cutting the UTF-8 form could split a character.
    if (bytes->size() > kMaxValueLength)
        bytes->resize(kMaxValueLength);
    return *bytes;
}

Status IniFile::writeRaw(const std::string& section, const std::string& key, const std::string& bytes)
{
    return SettingsFile(file()).setValue(section, key, toUtf8(bytes));
}

std::string IniFile::GetString(const std::string& section, const std::string& key) const
{
    return toUtf8(rawValue(section, key));
}

std::string IniFile::GetStringUpper(const std::string& section, const std::string& key) const
{
    return toUtf8(platform::runtime::upper(rawValue(section, key), CodePage::Cp1252));
}

std::string IniFile::GetStringProper(const std::string& section, const std::string& key) const
{
    return toUtf8(proper(rawValue(section, key)));
}

std::string IniFile::GetStringOem(const std::string& section, const std::string& key) const
{
    // The stored byte 0x84 is a low quotation mark in Windows-1252 but "ä" in code page 850.
    return toUtf8(rawValue(section, key), CodePage::Cp850);
}

std::string IniFile::GetStringCrypt(const std::string& section, const std::string& key) const
{
    return toUtf8(DeCrypt(rawValue(section, key)));
}

std::string IniFile::GetPath(const std::string& section, const std::string& key) const
{
    std::string path = platform::os::fromWindowsPath(GetString(section, key));
    if (!path.empty() && !platform::os::isSeparator(path.back()))
        path += '/';
    return path;
}

std::uint32_t IniFile::GetInt(const std::string& section, const std::string& key) const
{
    std::uint32_t n = 0;
    for (char c : rawValue(section, key)) {
        // Stops at the first other character: "42 Tage" gives 42 and "-5" gives 0.
        if (c < '0' || c > '9')
            break;
        // Wraps modulo 2^32: "4294967297" gives 1.
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return n;
}

bool IniFile::GetLogic(const std::string& section, const std::string& key) const
{
    return Usual2Logic(Value::text(GetString(section, key)));
}

std::vector<std::string> IniFile::GetSection(const std::string& section) const
{
    std::vector<std::string> names;
    const auto keys = SettingsFile(file()).keys(section);
    if (!keys)
        return names;
    std::size_t used = 0;
    for (const auto& k : *keys) {
        const auto bytes = platform::runtime::fromUtf8(k, CodePage::Cp1252);
        // Each name costs its length plus one separator, and the limit below is one higher so that
        // the last separator is free: a single name of 4095 characters counts 4096 and stays. The
        // first name to exceed the limit is left out whole, with all names after it.
        used += (bytes ? bytes->size() : k.size()) + 1;
        if (used > kMaxSectionLength + 1)
            break;
        names.push_back(AllTrim(k));
    }
    return names;
}

Status IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    return SettingsFile(file()).setValue(section, key, value);
}

Status IniFile::WriteStringUpper(const std::string& section, const std::string& key, const std::string& value)
{
    // A text that does not convert to Windows-1252 is refused here, before the file is touched, so
    // the old entry stays.
    auto bytes = platform::runtime::fromUtf8(value, CodePage::Cp1252);
    if (!bytes)
        return bytes.error();
    return writeRaw(section, key, platform::runtime::upper(*bytes, CodePage::Cp1252));
}

Status IniFile::WriteStringProper(const std::string& section, const std::string& key, const std::string& value)
{
    auto bytes = platform::runtime::fromUtf8(value, CodePage::Cp1252);
    if (!bytes)
        return bytes.error();
    return writeRaw(section, key, proper(*bytes));
}

Status IniFile::WriteStringOem(const std::string& section, const std::string& key, const std::string& value)
{
    auto bytes = platform::runtime::fromUtf8(value, CodePage::Cp850);
    if (!bytes)
        return bytes.error();
    return writeRaw(section, key, *bytes);
}

Status IniFile::WriteStringCrypt(const std::string& section, const std::string& key, const std::string& value)
{
    auto bytes = platform::runtime::fromUtf8(value, CodePage::Cp1252);
    if (!bytes)
        return bytes.error();
    return writeRaw(section, key, WCrypt(*bytes));
}

Status IniFile::WriteInt(const std::string& section, const std::string& key, double number, int decimals)
{
    return WriteString(section, key, platform::runtime::formatFixed(number, decimals));
}

Status IniFile::WriteLogic(const std::string& section, const std::string& key, bool value)
{
    return WriteString(section, key, value ? "TRUE" : "FALSE");
}

Status IniFile::DeleteEntry(const std::string& section, const std::string& key)
{
    return SettingsFile(file()).removeKey(section, key);
}

Status IniFile::DeleteSection(const std::string& section)
{
    return SettingsFile(file()).removeSection(section);
}

WinIniFile::WinIniFile() : IniFile((platform::os::configFolder() / "win.ini").string())
{
}

bool Usual2Logic(const Value& value)
{
    switch (value.type()) {
    case ValueType::Logic: return value.asLogic();
    case ValueType::Number: return value.asNumber() == 1;
    case ValueType::Text: {
        // The underscores force a match on the whole word: "J" becomes "_j_" and is found, "e"
        // becomes "_e_" and is not. Blanks are not trimmed, so " ja" is false; an empty text
        // becomes "__" and is false too.
        static const std::string kTruthWords = "_ein_/_on_/_ja_/_yes_/_true_/_j_/_y_/_1_";
        const std::string word = "_" + platform::runtime::lower(value.asText(), CodePage::Cp1252) + "_";
        return kTruthWords.find(word) != std::string::npos;
    }
    default: return false;
    }
}

std::vector<std::string> String2Array(const std::string& text, char separator)
{
    std::vector<std::string> elements;
    std::size_t start = 0;
    for (;;) {
        const auto sep = text.find(separator, start);
        // "a,,b" gives "a", "" and "b". An empty text gives one empty element, since the push
        // comes before the end test.
        elements.push_back(AllTrim(text.substr(start, sep == std::string::npos ? std::string::npos : sep - start)));
        if (sep == std::string::npos)
            return elements;
        start = sep + 1;
    }
}

std::string WCrypt(const std::string& bytes)
{
    std::string out = bytes;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Adds the 1-based position and wraps by 255, so the result lies in 1 to 255 and is never
        // a zero byte: 250 at position 10 gives 260, then 5.
        std::size_t code = static_cast<unsigned char>(out[i]) + (i + 1);
        while (code > 255)
            code -= 255;
        out[i] = static_cast<char>(code);
    }
    return out;
}

std::string DeCrypt(const std::string& bytes)
{
    std::string out = bytes;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Signed, since the difference can be negative: 5 at position 10 gives -5, and adding 255
        // restores 250.
        long code = static_cast<long>(static_cast<unsigned char>(out[i])) - static_cast<long>(i + 1);
        while (code < 0)
            code += 255;
        out[i] = static_cast<char>(code);
    }
    return out;
}
