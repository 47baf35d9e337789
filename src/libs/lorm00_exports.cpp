// The export table of Lorm00: each name a host may look up, bound to a thin wrapper that reads the
// dynamic arguments, applies their defaults and calls the library's typed function. Names holding
// ':' (class members) are not C identifiers; they are made symbols of their own by an alias.
#include "libs/date_functions.h"
#include "libs/lorm00.h"
#include "libs/system_functions.h"
#include "platform/runtime/codepage.h"
#include "util/celebrate.h"
#include "util/file_names.h"
#include "util/global_store.h"
#include "util/imagelib.h"
#include "util/ini_file.h"
#include "util/is_open_dbf.h"
#include "util/runden.h"
#include "util/system_helpers.h"
#include "util/temp_names.h"

#include <cmath>
#include <memory>

using platform::runtime::CodePage;
using platform::runtime::Date;
using platform::runtime::Value;
using platform::runtime::ValueType;

// Defines the wrapper `impl` and exports it under the name `exported`.
#define LORM00_EXPORT(exported, impl)                                                                      \
    extern "C" void impl(Value* result, const Value* args, std::size_t count);                             \
    __asm__(".globl \"" exported "\"\n.type \"" exported "\", @function\n.set \"" exported "\", " #impl "\n"); \
    extern "C" void impl(Value* result, [[maybe_unused]] const Value* args, [[maybe_unused]] std::size_t count)

namespace {

const Value& arg(const Value* args, std::size_t count, std::size_t i)
{
    static const Value nil;
    return i < count ? args[i] : nil;
}

std::string rawText(const Value& v)
{
    return v.type() == ValueType::Text ? v.asText() : std::string();
}

bool isWhole(const Value& v)
{
    return v.type() == ValueType::Number && std::trunc(v.asNumber()) == v.asNumber();
}

// An integer argument as the old runtime typed it: a number without decimals.
bool isInteger(const Value& v)
{
    return isWhole(v) && v.strDecimals() == 0;
}

Date dateOr(const Value& v, Date fallback)
{
    return v.type() == ValueType::Date ? v.asDate() : fallback;
}

Date dateArg(const Value& v)
{
    return dateOr(v, Date::today());
}

// Texts of the runtime are bytes in code page 850; the library works in UTF-8.
std::string utf8(const Value& v)
{
    return v.type() == ValueType::Text ? platform::runtime::toUtf8(v.asText(), CodePage::Cp850) : std::string();
}

Value text(const std::string& utf8Text)
{
    auto bytes = platform::runtime::fromUtf8(utf8Text, CodePage::Cp850);
    return bytes ? Value::text(std::move(*bytes)) : Value();
}

Value whole(double n)
{
    return Value::number(n);
}

Value dateValue(Date d)
{
    return Value::date(d);
}

// The settings-file objects a host holds.
class IniFileObject : public platform::runtime::Object {
public:
    IniFileObject(IniFile file, std::string type) : m_file(std::move(file)), m_type(std::move(type)) {}
    std::string typeName() const override { return m_type; }
    IniFile& file() { return m_file; }

private:
    IniFile m_file;
    std::string m_type;
};

IniFileObject* self(const Value* args, std::size_t count)
{
    const Value& v = arg(args, count, 0);
    if (v.type() != ValueType::Object)
        return nullptr;
    return dynamic_cast<IniFileObject*>(v.asObject().get());
}

// The section and key of a method call, after the object.
std::string section(const Value* args, std::size_t count)
{
    return utf8(arg(args, count, 1));
}

std::string key(const Value* args, std::size_t count)
{
    return utf8(arg(args, count, 2));
}

// Writes give back their object, or FALSE when the file could not be written.
Value written(const Value* args, std::size_t count, const platform::Status& status)
{
    return status ? arg(args, count, 0) : Value::logic(false);
}

GlobalAction actionOf(const Value& v)
{
    const std::string a = rawText(v);
    if (a == "SET")
        return GlobalAction::SET;
    if (a == "ADD")
        return GlobalAction::ADD;
    if (a == "KILL")
        return GlobalAction::KILL;
    if (a == "AXIT")
        return GlobalAction::AXIT;
    return GlobalAction::GET;
}

} // namespace

// ---- date and time functions

LORM00_EXPORT("AddMonth", lorm00_AddMonth)
{
    const Value& n = arg(args, count, 1);
    *result = dateValue(lorm00::AddMonth(dateArg(arg(args, count, 0)),
                                         n.type() == ValueType::Number ? static_cast<long>(n.asNumber()) : 1));
}

LORM00_EXPORT("__AddMonth", lorm00___AddMonth)
{
    *result = dateValue(lorm00::AddMonth(dateOr(arg(args, count, 0), Date()),
                                         static_cast<long>(isWhole(arg(args, count, 1)) ? arg(args, count, 1).asNumber() : 0)));
}

LORM00_EXPORT("BoM", lorm00_BoM) { *result = dateValue(lorm00::BoM(dateArg(arg(args, count, 0)))); }
LORM00_EXPORT("BoQ", lorm00_BoQ) { *result = dateValue(lorm00::BoQ(dateArg(arg(args, count, 0)))); }
LORM00_EXPORT("BoY", lorm00_BoY) { *result = dateValue(lorm00::BoY(dateArg(arg(args, count, 0)))); }
LORM00_EXPORT("EoM", lorm00_EoM) { *result = dateValue(lorm00::EoM(dateArg(arg(args, count, 0)))); }
LORM00_EXPORT("EoQ", lorm00_EoQ) { *result = dateValue(lorm00::EoQ(dateArg(arg(args, count, 0)))); }
LORM00_EXPORT("EoY", lorm00_EoY) { *result = dateValue(lorm00::EoY(dateArg(arg(args, count, 0)))); }
LORM00_EXPORT("LenoMon", lorm00_LenoMon) { *result = whole(lorm00::LenoMon(dateArg(arg(args, count, 0)))); }
LORM00_EXPORT("NoQ", lorm00_NoQ) { *result = whole(lorm00::NoQ(dateArg(arg(args, count, 0)))); }
LORM00_EXPORT("Week", lorm00_Week) { *result = whole(lorm00::Week(dateArg(arg(args, count, 0)))); }
LORM00_EXPORT("WoM", lorm00_WoM) { *result = whole(lorm00::WoM(dateArg(arg(args, count, 0)))); }
LORM00_EXPORT("DMY", lorm00_DMY) { *result = text(lorm00::DMY(dateArg(arg(args, count, 0)))); }

LORM00_EXPORT("IsLeap", lorm00_IsLeap)
{
    const Value& y = arg(args, count, 0);
    *result = Value::logic(lorm00::IsLeap(isWhole(y) ? static_cast<int>(y.asNumber()) : Date::today().year()));
}

LORM00_EXPORT("C2DoW", lorm00_C2DoW)
{
    const Value& t = arg(args, count, 0);
    *result = whole(t.type() == ValueType::Text ? lorm00::C2DoW(utf8(t)) : 0);
}

LORM00_EXPORT("C2Mon", lorm00_C2Mon)
{
    const Value& t = arg(args, count, 0);
    *result = whole(t.type() == ValueType::Text ? lorm00::C2Mon(utf8(t)) : 0);
}

LORM00_EXPORT("Time2Sec", lorm00_Time2Sec)
{
    const Value& t = arg(args, count, 0);
    *result = whole(t.type() == ValueType::Text ? static_cast<double>(lorm00::Time2Sec(t.asText())) : -1);
}

LORM00_EXPORT("Sec2Time", lorm00_Sec2Time)
{
    const Value& s = arg(args, count, 0);
    *result = Value::text(isWhole(s) ? lorm00::Sec2Time(static_cast<long>(s.asNumber())) : std::string());
}

LORM00_EXPORT("AddSec", lorm00_AddSec)
{
    const Value& t = arg(args, count, 0);
    const Value& n = arg(args, count, 1);
    *result = Value::text(t.type() == ValueType::Text && isWhole(n)
                              ? lorm00::AddSec(t.asText(), static_cast<long>(n.asNumber()))
                              : std::string());
}

LORM00_EXPORT("DiffSec", lorm00_DiffSec)
{
    const auto side = [&](std::size_t i) -> std::optional<std::string> {
        const Value& v = arg(args, count, i);
        if (v.type() == ValueType::Text)
            return v.asText();
        return std::nullopt;
    };
    const bool bothMissing = arg(args, count, 0).isNil() && arg(args, count, 1).isNil();
    *result = Value::number(bothMissing ? 0 : lorm00::DiffSec(side(0), side(1)), 2);
}

// ---- text, folder and system functions

LORM00_EXPORT("Token", lorm00_Token)
{
    const Value& s = arg(args, count, 0);
    const Value& n = arg(args, count, 1);
    const Value& c = arg(args, count, 2);
    const char separator = c.type() == ValueType::Text && !c.asText().empty() ? c.asText().front() : ',';
    *result = Value::text(s.type() == ValueType::Text
                              ? lorm00::Token(s.asText(), n.type() == ValueType::Number ? static_cast<long>(n.asNumber()) : 1, separator)
                              : std::string());
}

LORM00_EXPORT("KillGlobal", lorm00_KillGlobal) { *result = lorm00::KillGlobal(rawText(arg(args, count, 0))); }
LORM00_EXPORT("Beep", lorm00_Beep) { lorm00::Beep(); *result = Value(); }
LORM00_EXPORT("FileDrive", lorm00_FileDrive) { *result = Value::text(lorm00::FileDrive(rawText(arg(args, count, 0)))); }
LORM00_EXPORT("CheckPath", lorm00_CheckPath) { *result = text(lorm00::CheckPath(utf8(arg(args, count, 0)))); }
LORM00_EXPORT("CreateDirectory", lorm00_CreateDirectory) { lorm00::CreateDirectory(utf8(arg(args, count, 0))); *result = Value(); }
LORM00_EXPORT("SystemDirectory", lorm00_SystemDirectory) { *result = text(lorm00::SystemDirectory()); }
LORM00_EXPORT("WindowsDirectory", lorm00_WindowsDirectory) { *result = text(lorm00::WindowsDirectory()); }

LORM00_EXPORT("LORM01", lorm00_LORM01) { *result = Value::logic(lorm00::LORM01()); }

// ---- global values

LORM00_EXPORT("funGlobal_", lorm00_funGlobal_) { *result = FUNGLOBAL_(rawText(arg(args, count, 0)), arg(args, count, 1), actionOf(arg(args, count, 2))); }
LORM00_EXPORT("GetGlobal", lorm00_GetGlobal) { *result = GETGLOBAL(rawText(arg(args, count, 0))); }
LORM00_EXPORT("SetGlobal", lorm00_SetGlobal) { *result = SETGLOBAL(rawText(arg(args, count, 0)), arg(args, count, 1)); }
LORM00_EXPORT("AddGlobal", lorm00_AddGlobal) { *result = ADDGLOBAL(rawText(arg(args, count, 0)), arg(args, count, 1)); }
LORM00_EXPORT("AxitGlobal", lorm00_AxitGlobal) { *result = AXITGLOBAL(); }

LORM00_EXPORT("IsInstanceInList", lorm00_IsInstanceInList)
{
    const Value& object = arg(args, count, 0);
    const Value& names = arg(args, count, 1);
    std::vector<std::string> classNames;
    if (names.type() == ValueType::Array) {
        for (const auto& n : *names.asArray()) {
            if (n.type() == ValueType::Text)
                classNames.push_back(n.asText());
        }
    }
    *result = Value::logic(object.type() == ValueType::Object && object.asObject() &&
                           IsInstanceInList(*object.asObject(), classNames));
}

// ---- settings files

LORM00_EXPORT("IniFile", lorm00_IniFile)
{
    *result = Value::object(std::make_shared<IniFileObject>(IniFile(utf8(arg(args, count, 0))), "INIFILE"));
}

LORM00_EXPORT("IniFile:Init", lorm00_IniFile_Init)
{
    if (auto* s = self(args, count))
        s->file().Init(utf8(arg(args, count, 1)));
    *result = arg(args, count, 0);
}

LORM00_EXPORT("WinIniFile", lorm00_WinIniFile)
{
    *result = Value::object(std::make_shared<IniFileObject>(WinIniFile(), "WININIFILE"));
}

LORM00_EXPORT("WinIniFile:Init", lorm00_WinIniFile_Init)
{
    if (auto* s = self(args, count))
        s->file() = WinIniFile();
    *result = arg(args, count, 0);
}

#define LORM00_INI_GET_TEXT(exported, impl, method)                                                    \
    LORM00_EXPORT(exported, impl)                                                                     \
    {                                                                                                 \
        auto* s = self(args, count);                                                                  \
        *result = s ? text(s->file().method(section(args, count), key(args, count))) : Value::text(""); \
    }

LORM00_INI_GET_TEXT("IniFile:GetString", lorm00_IniFile_GetString, GetString)
LORM00_INI_GET_TEXT("IniFile:GetStringUpper", lorm00_IniFile_GetStringUpper, GetStringUpper)
LORM00_INI_GET_TEXT("IniFile:GetStringProper", lorm00_IniFile_GetStringProper, GetStringProper)
LORM00_INI_GET_TEXT("IniFile:GetStringOem", lorm00_IniFile_GetStringOem, GetStringOem)
LORM00_INI_GET_TEXT("IniFile:GetStringCrypt", lorm00_IniFile_GetStringCrypt, GetStringCrypt)
LORM00_INI_GET_TEXT("IniFile:GetPath", lorm00_IniFile_GetPath, GetPath)

LORM00_EXPORT("IniFile:GetInt", lorm00_IniFile_GetInt)
{
    auto* s = self(args, count);
    *result = whole(s ? s->file().GetInt(section(args, count), key(args, count)) : 0);
}

LORM00_EXPORT("IniFile:GetLogic", lorm00_IniFile_GetLogic)
{
    auto* s = self(args, count);
    *result = Value::logic(s && s->file().GetLogic(section(args, count), key(args, count)));
}

LORM00_EXPORT("IniFile:GetSection", lorm00_IniFile_GetSection)
{
    Value::Array names;
    if (auto* s = self(args, count)) {
        for (const auto& n : s->file().GetSection(section(args, count)))
            names.push_back(text(n));
    }
    *result = Value::array(std::move(names));
}

#define LORM00_INI_WRITE_TEXT(exported, impl, method)                                                          \
    LORM00_EXPORT(exported, impl)                                                                             \
    {                                                                                                         \
        auto* s = self(args, count);                                                                          \
        *result = s ? written(args, count, s->file().method(section(args, count), key(args, count), utf8(arg(args, count, 3)))) \
                    : Value::logic(false);                                                                    \
    }

LORM00_INI_WRITE_TEXT("IniFile:WriteString", lorm00_IniFile_WriteString, WriteString)
LORM00_INI_WRITE_TEXT("IniFile:WriteStringUpper", lorm00_IniFile_WriteStringUpper, WriteStringUpper)
LORM00_INI_WRITE_TEXT("IniFile:WriteStringProper", lorm00_IniFile_WriteStringProper, WriteStringProper)
LORM00_INI_WRITE_TEXT("IniFile:WriteStringOem", lorm00_IniFile_WriteStringOem, WriteStringOem)
LORM00_INI_WRITE_TEXT("IniFile:WriteStringCrypt", lorm00_IniFile_WriteStringCrypt, WriteStringCrypt)

LORM00_EXPORT("IniFile:WriteInt", lorm00_IniFile_WriteInt)
{
    auto* s = self(args, count);
    const Value& n = arg(args, count, 3);
    const double number = n.type() == ValueType::Number ? n.asNumber() : 0;
    const int decimals = n.type() == ValueType::Number ? n.strDecimals() : 0;
    *result = s ? written(args, count, s->file().WriteInt(section(args, count), key(args, count), number, decimals))
                : Value::logic(false);
}

LORM00_EXPORT("IniFile:WriteLogic", lorm00_IniFile_WriteLogic)
{
    auto* s = self(args, count);
    const Value& v = arg(args, count, 3);
    *result = s ? written(args, count, s->file().WriteLogic(section(args, count), key(args, count),
                                                             v.type() == ValueType::Logic && v.asLogic()))
                : Value::logic(false);
}

LORM00_EXPORT("IniFile:DeleteEntry", lorm00_IniFile_DeleteEntry)
{
    auto* s = self(args, count);
    *result = s ? written(args, count, s->file().DeleteEntry(section(args, count), key(args, count))) : Value::logic(false);
}

LORM00_EXPORT("IniFile:DeleteSection", lorm00_IniFile_DeleteSection)
{
    auto* s = self(args, count);
    *result = s ? written(args, count, s->file().DeleteSection(section(args, count))) : Value::logic(false);
}

LORM00_EXPORT("Usual2Logic", lorm00_Usual2Logic) { *result = Value::logic(Usual2Logic(arg(args, count, 0))); }
LORM00_EXPORT("WCrypt", lorm00_WCrypt) { const Value& t = arg(args, count, 0); *result = Value::text(t.type() == ValueType::Text ? WCrypt(t.asText()) : std::string()); }
LORM00_EXPORT("DeCrypt", lorm00_DeCrypt) { const Value& t = arg(args, count, 0); *result = Value::text(t.type() == ValueType::Text ? DeCrypt(t.asText()) : std::string()); }

LORM00_EXPORT("String2Array", lorm00_String2Array)
{
    const Value& t = arg(args, count, 0);
    const Value& sep = arg(args, count, 1);
    Value::Array pieces;
    for (auto& p : String2Array(t.type() == ValueType::Text ? t.asText() : std::string(),
                                sep.type() == ValueType::Text && !sep.asText().empty() ? sep.asText().front() : ','))
        pieces.push_back(Value::text(std::move(p)));
    *result = Value::array(std::move(pieces));
}

// ---- other utility functions

LORM00_EXPORT("runden", lorm00_runden)
{
    const Value& v = arg(args, count, 0);
    const Value& d = arg(args, count, 1);
    const int decimals = d.type() == ValueType::Number && d.asNumber() > 0 ? static_cast<int>(d.asNumber()) : 0;
    *result = Value::number(RUNDEN(v.type() == ValueType::Number ? v.asNumber() : 0, static_cast<unsigned>(decimals)), decimals);
}

LORM00_EXPORT("FileBase", lorm00_FileBase) { *result = text(FileBase(utf8(arg(args, count, 0)))); }
LORM00_EXPORT("FileExt", lorm00_FileExt) { *result = text(FileExt(utf8(arg(args, count, 0)))); }
LORM00_EXPORT("FilePath", lorm00_FilePath) { *result = text(FilePath(utf8(arg(args, count, 0)))); }
LORM00_EXPORT("TempFilename", lorm00_TempFilename) { *result = text(TempFilename()); }
LORM00_EXPORT("TempDirectory", lorm00_TempDirectory) { *result = text(TempDirectory()); }

LORM00_EXPORT("IsOpenDBF", lorm00_IsOpenDBF) { *result = Value::logic(IsOpenDBF(utf8(arg(args, count, 0)))); }
LORM00_EXPORT("MEIN_INTERNET", lorm00_MEIN_INTERNET) { *result = Value::logic(MEIN_INTERNET(QString::fromStdString(utf8(arg(args, count, 0))))); }
LORM00_EXPORT("PB_WIN", lorm00_PB_WIN) { PB_WIN(QString::fromStdString(utf8(arg(args, count, 0)))); *result = Value(); }
LORM00_EXPORT("DoneBeep", lorm00_DoneBeep) { *result = Value::logic(DoneBeep()); }
LORM00_EXPORT("GetScreenX", lorm00_GetScreenX) { *result = whole(GetScreenX()); }
LORM00_EXPORT("GetScreenY", lorm00_GetScreenY) { *result = whole(GetScreenY()); }

LORM00_EXPORT("MakeDate", lorm00_MakeDate)
{
    const auto part = [&](std::size_t i) -> std::optional<int> {
        const Value& v = arg(args, count, i);
        if (v.type() != ValueType::Number)
            return std::nullopt;
        return static_cast<int>(v.asNumber());
    };
    *result = dateValue(MakeDate(part(0), part(1), part(2)));
}

LORM00_EXPORT("__MakeDate", lorm00___MakeDate)
{
    const auto part = [&](std::size_t i) {
        const Value& v = arg(args, count, i);
        return static_cast<std::uint16_t>(v.type() == ValueType::Number ? static_cast<long>(v.asNumber()) : 0);
    };
    *result = dateValue(__MakeDate(part(0), part(1), part(2)));
}

LORM00_EXPORT("Celebrate", lorm00_Celebrate)
{
    const auto integer = [&](std::size_t i) -> std::optional<int> {
        const Value& v = arg(args, count, i);
        if (!isInteger(v))
            return std::nullopt;
        return static_cast<int>(v.asNumber());
    };
    *result = dateValue(Celebrate(integer(0), integer(1)));
}
