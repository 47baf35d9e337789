// The export table of Lorm00: each name a host may look up, bound to a thin wrapper that reads the
// dynamic arguments, applies their defaults and calls the library's typed function.
#include "libs/date_functions.h"
#include "libs/host_export.h"
#include "libs/host_values.h"
#include "libs/host_windows.h"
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

#include <memory>
#include <optional>

using platform::runtime::CodePage;
using platform::runtime::Date;
using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

// The settings-file objects a host holds.
class IniFileObject : public platform::runtime::Object {
public:
    // Both settings-file classes of the host share this one type; the text given here is what
    // tells an INIFILE from a WININIFILE afterwards.
    IniFileObject(IniFile file, std::string type) : m_file(std::move(file)), m_type(std::move(type)) {}
    std::string typeName() const override { return m_type; }
    // Hands out a reference rather than a copy, so Init and the Write methods change the file held
    // inside the host's object.
    IniFile& file() { return m_file; }

private:
    IniFile m_file;
    std::string m_type;
};

// The object a method is called on: the first argument.
IniFile* self(const HostArgs& a)
{
    // The pointer is tested before use, so a call without a settings object gives null here and
    // the calling wrapper picks its own fallback: empty text, 0, FALSE or an empty array.
    auto* object = a.object<IniFileObject>(0);
    return object ? &object->file() : nullptr;
}

// Writes give back their object, or FALSE when there is none or the file could not be written.
template <typename Write>
Value written(const HostArgs& a, Write write)
{
    // The test of the pointer comes first, so the write function is not run without an object. On
    // success the host gets its own first argument back.
    IniFile* file = self(a);
    return file && write(*file) ? a[0] : Value::logic(false);
}

// The action symbol, matched without regard to case.
GlobalAction actionOf(const std::string& symbol)
{
    // Folding the case once lets the comparisons below use capitals only: "kill" and "Kill" both
    // end as KILL.
    const std::string action = platform::runtime::upper(symbol, CodePage::Cp850);
    if (action == "SET")
        return GlobalAction::SET;
    if (action == "ADD")
        return GlobalAction::ADD;
    if (action == "KILL")
        return GlobalAction::KILL;
    if (action == "AXIT")
        return GlobalAction::AXIT;
    // An empty or unknown symbol also ends here, so a mistyped action cannot select SET or KILL.
    return GlobalAction::GET;
}

} // namespace

// ---- date and time functions

HOST_EXPORT("AddMonth", lorm00_AddMonth) { return Value::date(lorm00::AddMonth(a.date(0), a.whole(1, 1))); }
// The lenient form of AddMonth. A first argument that is not a date is passed on as a
// default-constructed Date, and a count that is missing or not whole adds 0 months, whereas
// AddMonth has 1 as its default.
HOST_EXPORT("__AddMonth", lorm00_AddMonthOfAny)
{
    const Date d = a[0].type() == ValueType::Date ? a[0].asDate() : Date();
    return Value::date(lorm00::AddMonth(d, a.isWhole(1) ? a.whole(1) : 0));
}
HOST_EXPORT("BoM", lorm00_BoM) { return Value::date(lorm00::BoM(a.date(0))); }
HOST_EXPORT("BoQ", lorm00_BoQ) { return Value::date(lorm00::BoQ(a.date(0))); }
HOST_EXPORT("BoY", lorm00_BoY) { return Value::date(lorm00::BoY(a.date(0))); }
HOST_EXPORT("EoM", lorm00_EoM) { return Value::date(lorm00::EoM(a.date(0))); }
HOST_EXPORT("EoQ", lorm00_EoQ) { return Value::date(lorm00::EoQ(a.date(0))); }
HOST_EXPORT("EoY", lorm00_EoY) { return Value::date(lorm00::EoY(a.date(0))); }
HOST_EXPORT("LenoMon", lorm00_LenoMon) { return Value::number(lorm00::LenoMon(a.date(0))); }
HOST_EXPORT("NoQ", lorm00_NoQ) { return Value::number(lorm00::NoQ(a.date(0))); }
HOST_EXPORT("Week", lorm00_Week) { return Value::number(lorm00::Week(a.date(0))); }
HOST_EXPORT("WoM", lorm00_WoM) { return Value::number(lorm00::WoM(a.date(0))); }
HOST_EXPORT("DMY", lorm00_DMY) { return hostText(lorm00::DMY(a.date(0))); }
HOST_EXPORT("IsLeap", lorm00_IsLeap)
{
    // Without a whole number as the year, the question is answered for the current year.
    return Value::logic(lorm00::IsLeap(a.isWhole(0) ? static_cast<int>(a.whole(0)) : Date::today().year()));
}
// An argument that is not text gives 0 without calling the library; C2Mon does the same.
HOST_EXPORT("C2DoW", lorm00_C2DoW) { return Value::number(a.isText(0) ? lorm00::C2DoW(a.text(0)) : 0); }
HOST_EXPORT("C2Mon", lorm00_C2Mon) { return Value::number(a.isText(0) ? lorm00::C2Mon(a.text(0)) : 0); }
HOST_EXPORT("Time2Sec", lorm00_Time2Sec)
{
    // Here -1 marks an argument that is not text, unlike the 0 of C2DoW and C2Mon. The cast gives
    // both branches of the conditional a common numeric type.
    return Value::number(a.isText(0) ? static_cast<double>(lorm00::Time2Sec(a.raw(0))) : -1);
}
HOST_EXPORT("Sec2Time", lorm00_Sec2Time)
{
    // Seconds that are not a whole number give the empty text, so the result is a text value in
    // either case.
    return Value::text(a.isWhole(0) ? lorm00::Sec2Time(a.whole(0)) : std::string());
}
HOST_EXPORT("AddSec", lorm00_AddSec)
{
    // Both arguments have to fit: a time without a whole number of seconds gives the empty text,
    // not the unchanged time.
    return Value::text(a.isText(0) && a.isWhole(1) ? lorm00::AddSec(a.raw(0), a.whole(1)) : std::string());
}
HOST_EXPORT("DiffSec", lorm00_DiffSec)
{
    // A side that is not text becomes nullopt, which lets DiffSec tell a missing time from an
    // empty one.
    const auto side = [&](std::size_t i) { return a.isText(i) ? std::optional(a.raw(i)) : std::nullopt; };
    // Only two NIL arguments short-cut to 0. With one NIL, or with two arguments of another wrong
    // type such as numbers, DiffSec is still called and gets nullopt for those sides.
    const bool bothMissing = a[0].isNil() && a[1].isNil();
    return Value::number(bothMissing ? 0 : lorm00::DiffSec(side(0), side(1)), 2);
}

// ---- text, folder and system functions

HOST_EXPORT("Token", lorm00_Token)
{
    // Only the first character of the separator counts: "; " splits at the semicolon and leaves
    // the blank in the next part. An empty separator stands for the comma.
    const std::string separator = a.raw(2);
    return Value::text(lorm00::Token(a.raw(0), a.whole(1, 1), separator.empty() ? ',' : separator.front()));
}
HOST_EXPORT("KillGlobal", lorm00_KillGlobal) { return lorm00::KillGlobal(a.raw(0)); }
// (tone): the Windows tone number, 0xFFFF when missing.
HOST_EXPORT("Beep", lorm00_Beep)
{
    lorm00::Beep(a.whole(0, 0xFFFF));
    return {};
}
HOST_EXPORT("FileDrive", lorm00_FileDrive) { return Value::text(lorm00::FileDrive(a.raw(0))); }
HOST_EXPORT("CheckPath", lorm00_CheckPath) { return hostText(lorm00::CheckPath(a.text(0))); }
HOST_EXPORT("CreateDirectory", lorm00_CreateDirectory)
{
    // The result is NIL whether or not the folder was created, so the host learns nothing of a
    // failure from this call.
    lorm00::CreateDirectory(a.text(0));
    return {};
}
HOST_EXPORT("SystemDirectory", lorm00_SystemDirectory) { return hostText(lorm00::SystemDirectory()); }
HOST_EXPORT("WindowsDirectory", lorm00_WindowsDirectory) { return hostText(lorm00::WindowsDirectory()); }
HOST_EXPORT("LORM01", lorm00_LORM01) { return Value::logic(lorm00::LORM01()); }

// ---- global values

HOST_EXPORT("funGlobal_", lorm00_funGlobal_) { return FUNGLOBAL_(a.raw(0), a[1], actionOf(a.raw(2))); }
HOST_EXPORT("GetGlobal", lorm00_GetGlobal) { return GETGLOBAL(a.raw(0)); }
HOST_EXPORT("SetGlobal", lorm00_SetGlobal) { return SETGLOBAL(a.raw(0), a[1]); }
HOST_EXPORT("AddGlobal", lorm00_AddGlobal) { return ADDGLOBAL(a.raw(0), a[1]); }
HOST_EXPORT("AxitGlobal", lorm00_AxitGlobal) { return AXITGLOBAL(); }
HOST_EXPORT("IsInstanceInList", lorm00_IsInstanceInList)
{
    std::vector<std::string> classNames;
    // A second argument that is not an array leaves the list of names empty, and elements that are
    // not text are skipped rather than converted.
    if (a[1].type() == ValueType::Array) {
        for (const auto& n : *a[1].asArray()) {
            if (n.type() == ValueType::Text)
                classNames.push_back(n.asText());
        }
    }
    // The type is checked before asObject is called, and an object value that holds no object
    // counts as none. The dereference below relies on this flag being tested first.
    const bool isObject = a[0].type() == ValueType::Object && a[0].asObject();
    return Value::logic(isObject && IsInstanceInList(*a[0].asObject(), classNames));
}

// ---- settings files; methods take the object, the section and the key, then the value

HOST_EXPORT("IniFile", lorm00_IniFile)
{
    // The object is held by a shared pointer, so it lives as long as some value refers to it; the
    // wrapper itself keeps nothing.
    return Value::object(std::make_shared<IniFileObject>(IniFile(a.text(0)), "INIFILE"));
}
HOST_EXPORT("IniFile:Init", lorm00_IniFile_Init)
{
    // Sets up the existing object again with another name. The first argument is returned even
    // when it is no settings object, in which case nothing has happened.
    if (IniFile* file = self(a))
        file->Init(a.text(1));
    return a[0];
}
HOST_EXPORT("WinIniFile", lorm00_WinIniFile)
{
    return Value::object(std::make_shared<IniFileObject>(WinIniFile(), "WININIFILE"));
}
HOST_EXPORT("WinIniFile:Init", lorm00_WinIniFile_Init)
{
    // The file inside the object is replaced by a new one. The type name stays as it was set at
    // construction, so calling this on an INIFILE object does not turn it into a WININIFILE.
    if (IniFile* file = self(a))
        *file = WinIniFile();
    return a[0];
}

// Builds the wrapper of a reading method that differs from its siblings only in the name and the
// function called. Argument 1 is the section and 2 the key, since 0 is the object. Without an
// object the result is the empty text, not NIL.
#define LORM00_INI_GET_TEXT(exported, impl, method)                              \
    HOST_EXPORT(exported, impl)                                               \
    {                                                                           \
        const IniFile* file = self(a);                                          \
        return file ? hostText(file->method(a.text(1), a.text(2))) : Value::text(""); \
    }

LORM00_INI_GET_TEXT("IniFile:GetString", lorm00_IniFile_GetString, GetString)
LORM00_INI_GET_TEXT("IniFile:GetStringUpper", lorm00_IniFile_GetStringUpper, GetStringUpper)
LORM00_INI_GET_TEXT("IniFile:GetStringProper", lorm00_IniFile_GetStringProper, GetStringProper)
LORM00_INI_GET_TEXT("IniFile:GetStringOem", lorm00_IniFile_GetStringOem, GetStringOem)
LORM00_INI_GET_TEXT("IniFile:GetStringCrypt", lorm00_IniFile_GetStringCrypt, GetStringCrypt)
LORM00_INI_GET_TEXT("IniFile:GetPath", lorm00_IniFile_GetPath, GetPath)

HOST_EXPORT("IniFile:GetInt", lorm00_IniFile_GetInt)
{
    const IniFile* file = self(a);
    // A call without an object reads as 0, which the host has to tell apart from a stored number
    // by other means.
    return Value::number(file ? file->GetInt(a.text(1), a.text(2)) : 0);
}
HOST_EXPORT("IniFile:GetLogic", lorm00_IniFile_GetLogic)
{
    const IniFile* file = self(a);
    // Without an object the answer is FALSE, and GetLogic is not called.
    return Value::logic(file && file->GetLogic(a.text(1), a.text(2)));
}
HOST_EXPORT("IniFile:GetSection", lorm00_IniFile_GetSection)
{
    // The array is created before the object is looked up, so the host gets an empty array, not
    // NIL, when there is no object or the section gives no names.
    Value::Array names;
    if (const IniFile* file = self(a)) {
        for (const auto& n : file->GetSection(a.text(1)))
            names.push_back(hostText(n));
    }
    return Value::array(std::move(names));
}

// Builds the wrapper of a text-writing method: section, key and value are arguments 1 to 3. The
// lambda captures by reference, which works because written() runs it before the wrapper returns.
// Its ok() decides whether the host gets the object or FALSE.
#define LORM00_INI_WRITE_TEXT(exported, impl, method)                                                  \
    HOST_EXPORT(exported, impl)                                                                     \
    {                                                                                                 \
        return written(a, [&](IniFile& file) { return file.method(a.text(1), a.text(2), a.text(3)).ok(); }); \
    }

LORM00_INI_WRITE_TEXT("IniFile:WriteString", lorm00_IniFile_WriteString, WriteString)
LORM00_INI_WRITE_TEXT("IniFile:WriteStringUpper", lorm00_IniFile_WriteStringUpper, WriteStringUpper)
LORM00_INI_WRITE_TEXT("IniFile:WriteStringProper", lorm00_IniFile_WriteStringProper, WriteStringProper)
LORM00_INI_WRITE_TEXT("IniFile:WriteStringOem", lorm00_IniFile_WriteStringOem, WriteStringOem)
LORM00_INI_WRITE_TEXT("IniFile:WriteStringCrypt", lorm00_IniFile_WriteStringCrypt, WriteStringCrypt)

HOST_EXPORT("IniFile:WriteInt", lorm00_IniFile_WriteInt)
{
    // The decimals belong to the host's number and would be lost in the plain double, so they are
    // passed to WriteInt separately. A value that is not a number counts as having 0 decimals.
    const int decimals = a.isNumber(3) ? a[3].strDecimals() : 0;
    return written(a, [&](IniFile& f) { return f.WriteInt(a.text(1), a.text(2), a.number(3), decimals).ok(); });
}
HOST_EXPORT("IniFile:WriteLogic", lorm00_IniFile_WriteLogic)
{
    // A value that is not logical is written as FALSE; the call is not refused for it.
    const bool value = a[3].type() == ValueType::Logic && a[3].asLogic();
    return written(a, [&](IniFile& f) { return f.WriteLogic(a.text(1), a.text(2), value).ok(); });
}
HOST_EXPORT("IniFile:DeleteEntry", lorm00_IniFile_DeleteEntry)
{
    return written(a, [&](IniFile& f) { return f.DeleteEntry(a.text(1), a.text(2)).ok(); });
}
HOST_EXPORT("IniFile:DeleteSection", lorm00_IniFile_DeleteSection)
{
    // Only the section is read here; a key given as a further argument has no effect.
    return written(a, [&](IniFile& f) { return f.DeleteSection(a.text(1)).ok(); });
}

HOST_EXPORT("Usual2Logic", lorm00_Usual2Logic) { return Value::logic(Usual2Logic(a[0])); }
HOST_EXPORT("WCrypt", lorm00_WCrypt) { return Value::text(WCrypt(a.raw(0))); }
HOST_EXPORT("DeCrypt", lorm00_DeCrypt) { return Value::text(DeCrypt(a.raw(0))); }
HOST_EXPORT("String2Array", lorm00_String2Array)
{
    // The same rule as in Token: the first character separates, and an empty separator means the
    // comma.
    const std::string separator = a.raw(1);
    Value::Array elements;
    // The loop variable is a non-const reference so that each part can be moved into its value
    // instead of copied. The returned list lives until the loop ends.
    for (auto& p : String2Array(a.raw(0), separator.empty() ? ',' : separator.front()))
        elements.push_back(Value::text(std::move(p)));
    return Value::array(std::move(elements));
}

// ---- other utility functions

HOST_EXPORT("runden", lorm00_runden)
{
    // Negative decimals are raised to 0 before the cast to unsigned below, which would turn -1
    // into a huge count. The literal is 0L because std::max needs both arguments of the same type,
    // here long.
    const int decimals = static_cast<int>(std::max(a.whole(1), 0L));
    // The decimals are used twice: for the rounding itself and as a property of the returned
    // value.
    return Value::number(RUNDEN(a.number(0), static_cast<unsigned>(decimals)), decimals);
}
HOST_EXPORT("FileBase", lorm00_FileBase) { return hostText(FileBase(a.text(0))); }
HOST_EXPORT("FileExt", lorm00_FileExt) { return hostText(FileExt(a.text(0))); }
HOST_EXPORT("FilePath", lorm00_FilePath) { return hostText(FilePath(a.text(0))); }
HOST_EXPORT("TempFilename", lorm00_TempFilename) { return hostText(TempFilename()); }
HOST_EXPORT("TempDirectory", lorm00_TempDirectory) { return hostText(TempDirectory()); }
HOST_EXPORT("IsOpenDBF", lorm00_IsOpenDBF) { return Value::logic(IsOpenDBF(a.text(0))); }
HOST_EXPORT("MEIN_INTERNET", lorm00_MEIN_INTERNET) { return Value::logic(MEIN_INTERNET(a.qtext(0))); }
HOST_EXPORT("PB_WIN", lorm00_PB_WIN) { return Value::logic(PB_WIN(a.qtext(0))); }
HOST_EXPORT("DoneBeep", lorm00_DoneBeep) { return Value::logic(DoneBeep()); }
HOST_EXPORT("GetScreenX", lorm00_GetScreenX) { return Value::number(GetScreenX()); }
HOST_EXPORT("GetScreenY", lorm00_GetScreenY) { return Value::number(GetScreenY()); }

HOST_EXPORT("MakeDate", lorm00_MakeDate)
{
    // A part that is not a number becomes nullopt, so MakeDate can tell a part left out from a
    // part given as 0.
    const auto part = [&](std::size_t i) -> std::optional<int> {
        return a.isNumber(i) ? std::optional(static_cast<int>(a.whole(i))) : std::nullopt;
    };
    return Value::date(MakeDate(part(0), part(1), part(2)));
}
HOST_EXPORT("__MakeDate", lorm00_MakeDateOfParts)
{
    // Unlike MakeDate, this form has no notion of a missing part. The cast keeps the value modulo
    // 65536, so -1 arrives as 65535.
    const auto part = [&](std::size_t i) { return static_cast<std::uint16_t>(a.whole(i)); };
    return Value::date(MakeDateOfParts(part(0), part(1), part(2)));
}
HOST_EXPORT("Celebrate", lorm00_Celebrate)
{
    // The test is isInteger, not the isNumber used by MakeDate; an argument that fails it is
    // passed as missing.
    const auto integer = [&](std::size_t i) -> std::optional<int> {
        return a.isInteger(i) ? std::optional(static_cast<int>(a.whole(i))) : std::nullopt;
    };
    return Value::date(Celebrate(integer(0), integer(1)));
}

// ---- edits and the main window's painting: windows by their handles (host_windows.h)

// (edit): the edit given.
HOST_EXPORT("Edit:SetReadOnly", lorm00_Edit_SetReadOnly)
{
    lorm00::SetReadOnly(lorm00::windowOf(a.number(0)), true);
    return a[0];
}
HOST_EXPORT("Edit:SetReadWrite", lorm00_Edit_SetReadWrite)
{
    // The counterpart of Edit:SetReadOnly: the same function is called and only the flag differs,
    // so a change to one wrapper usually concerns both.
    lorm00::SetReadOnly(lorm00::windowOf(a.number(0)), false);
    return a[0];
}
// (window, procedure): the library's only procedure is MdiClientWinProc, given by its name.
HOST_EXPORT("SubClassWindow", lorm00_SubClassWindow)
{
    QWidget* window = lorm00::windowOf(a.number(0));
    // A procedure left out is accepted as the default. Otherwise the name has to match in full but
    // in any case, so "mdiclientwinproc" passes and any other name leaves the window untouched.
    const bool known = a[1].isNil() || a.qtext(1).compare(QLatin1String("MdiClientWinProc"), Qt::CaseInsensitive) == 0;
    if (window && known)
        lorm00::SubClassWindow(*window);
    // TRUE tells the host that the window was found and the procedure known, the same condition
    // under which SubClassWindow was called.
    return Value::logic(window && known);
}
// (window, message, wParam, lParam): a title or a picture file comes as wParam.
HOST_EXPORT("MdiClientWinProc", lorm00_MdiClientWinProc)
{
    QWidget* window = lorm00::windowOf(a.number(0));
    // A handle without a window gives 0. The third argument is read as text, and lParam is not
    // read at all.
    return Value::number(window ? lorm00::MdiClientWinProc(*window, a.whole(1), a.qtext(2)) : 0);
}
// (window, device context[, text or picture file])
HOST_EXPORT("GradientFill", lorm00_GradientFill)
{
    // Only the window is used. The device context is accepted to keep the host's argument order,
    // and an unknown handle makes the call do nothing.
    if (QWidget* window = lorm00::windowOf(a.number(0)))
        lorm00::GradientFill(*window);
    return {};
}
HOST_EXPORT("PEDrawText", lorm00_PEDrawText)
{
    // The text is argument 2 because argument 1 is the device context, which is not read. The two
    // bitmap wrappers below follow the same positions.
    if (QWidget* window = lorm00::windowOf(a.number(0)))
        lorm00::PEDrawText(*window, a.qtext(2));
    return {};
}
HOST_EXPORT("DrawShellBitMap", lorm00_DrawShellBitMap)
{
    if (QWidget* window = lorm00::windowOf(a.number(0)))
        lorm00::DrawShellBitMap(*window, a.qtext(2));
    return {};
}
HOST_EXPORT("CentreBitMap", lorm00_CentreBitMap)
{
    // As with the other painting wrappers, the result is NIL whether or not a window was found.
    if (QWidget* window = lorm00::windowOf(a.number(0)))
        lorm00::CentreBitMap(*window, a.qtext(2));
    return {};
}
