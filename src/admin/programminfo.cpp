/*
 * Keeps an info file with the program's version, program folder and data folder, and looks after
 * the PDF folder and the takeover marker in the data folder. The info file is three fields of
 * fixed length without separators; PUT_PROGRAMMINFO writes them and GET_PROGRAMMINFO cuts them out
 * at the same offsets, so both must agree on length and order. PUT_SYSDBF_PDF_DEFAULT makes the
 * PDF folder first and then enters its relative name in the settings table where no name stands
 * yet.
 */
#include "admin/programminfo.h"

#include "admin/global_text.h"
#include "admin/program_folders.h"
#include "db/base/dbsysdbf.h"
#include "db/base/routinescope.h"
#include "platform/gui/message_service.h"
#include "platform/os/paths.h"
#include "platform/os/special_folders.h"
#include "platform/runtime/ascii_case.h"
#include "platform/runtime/codepage.h"
#include "util/version.h"

#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;
using platform::runtime::CodePage;

namespace {

// Counted in bytes: the version starts at 0, the program folder at 1000 and the data folder at
// 2000, 3000 in all.
constexpr std::size_t kFieldLength = 1000;

fs::path infoFile()
{
    return fs::path(GET_SPEZIALORDNER()) / "Telv_ZezedazosINFO.TELV";
}

// The field's text in Windows-1252, cut or filled with blanks to its length.
std::string field(const std::string& utf8)
{
    auto bytes = platform::runtime::fromUtf8(utf8, CodePage::Cp1252);
    std::string text = bytes ? *bytes : std::string();
    // Windows-1252 has one byte per character, so the cut cannot split one. Text that cannot be
    // converted gives a field of blanks.
    text.resize(kFieldLength, ' ');
    return text;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string withSeparator(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// The folder, made when missing; false when it is not there afterwards.
bool makeFolder(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

} // namespace

std::string GET_SPEZIALORDNER()
{
    std::string folder = platform::os::localAppDataFolder().string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

bool PUT_PROGRAMMINFO()
{
    const fs::path path = infoFile();
    std::error_code error;
    if (fs::exists(path, error) && !fs::remove(path, error))
        return false;
    fs::create_directories(path.parent_path(), error);
    const std::string text = field("TELV-ZUVUDIDO " + ZADODEDUROZU_EXE_VERSION()) + field(programFolder())
                             + field(globalText("DBF").toStdString());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing writes out what is still buffered, so an error there shows in the stream's state
    // only afterwards.
    out.close();
    return static_cast<bool>(out);
}

bool IS_PROGRAMMINFO()
{
    std::error_code error;
    return fs::exists(infoFile(), error);
}

std::string GET_PROGRAMMINFO(const std::string& key)
{
    std::ifstream in(infoFile(), std::ios::binary);
    if (!in)
        return {};
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string text = platform::runtime::toUtf8(bytes, CodePage::Cp1252);
    const std::string upper = platform::runtime::upperAscii(key);
    // Cuts the raw bytes and converts afterwards, since an umlaut takes two bytes in UTF-8 and
    // would shift the later fields. The min keeps substr from throwing on a file that is too
    // short; the field is then empty.
    const auto part = [&bytes](std::size_t start) {
        return trimmed(platform::runtime::toUtf8(bytes.substr(std::min(start, bytes.size()), kFieldLength),
                                                 CodePage::Cp1252));
    };
    if (upper == "VERSION")
        return part(0);
    if (upper == "BIN_PFAD")
        return part(kFieldLength);
    if (upper == "DBF_PFAD")
        return part(2 * kFieldLength);
    // Any other key gives the whole text, filling blanks included.
    return text;
}

bool DEL_PROGRAMMINFO()
{
    std::error_code error;
    // False also when there was no file to delete.
    return fs::exists(infoFile(), error) && fs::remove(infoFile(), error);
}

// /srv/telv/DBF/ with the name PDF gives /srv/telv/PDF: the last folder is replaced. A path
// without a separator gives the name alone.
std::string EBENE_UNTER_WORKDIR(const std::string& folder, const std::string& name)
{
    std::string path = trimmed(folder);
    if (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    const auto last = path.find_last_of("/\\");
    return (last == std::string::npos ? std::string() : path.substr(0, last + 1)) + name;
}

// Joins the stored data folder and the name directly, so the stored text must end in a separator.
// Returns the folder with a separator at its end, or an empty string once the box has been shown.
std::string DIR_MAKE_PDF(const std::string& name)
{
    // In the data folder, which every station shares and may write to: a folder beside the program
    // is read-only for an installed program, and one user's home would serve one station only.
    const std::string folder = withSeparator(globalText("DBF").toStdString() + name);
    if (makeFolder(folder))
        return folder;
    platform::gui::infoBox(QStringLiteral("ACHTUNG!"),
                           QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(QString::fromStdString(folder)));
    return {};
}

bool PUT_SYSDBF_PDF_DEFAULT()
{
    const db::RoutineScope routine("PUT_SYSDBF_PDF_DEFAULT");
    if (DIR_MAKE_PDF(kPdfFolderName).empty())
        return false;
    const QString folder = QString::fromLatin1(kPdfFolderName);
    dbSYSdbf settings;
    // The result tells whether the folder could be made; a table that is not open or a record that
    // cannot be locked does not make it false.
    if (!settings.Used())
        return true;
    static const char* const fields[] = {"S_PDFAPFAD", "S_PDFBPFAD", "S_PDFLPFAD", "S_PDFRPFAD"};
    const auto isEmpty = [&settings](const char* field) { return settings.FIELDGET(field).toText().trimmed().isEmpty(); };
    settings.GoTop();
    // Looks before locking, so a record with all four names filled is not locked at all.
    if (!settings.EoF() && std::any_of(std::begin(fields), std::end(fields), isEmpty) && settings.RLOCK()) {
        // The lock re-reads the record: a folder another station wrote meanwhile stays.
        for (const char* field : fields)
            if (isEmpty(field))
                settings.FIELDPUT(field, folder);
        settings.Commit();
        settings.UNlock();
    }
    settings.Close();
    return true;
}

void CHECK_UEBERNAME_DATEI()
{
    const fs::path marker = platform::os::findIgnoringCase(globalText("DBF").toStdString() + "Datenübernahme.erfolgreich");
    std::error_code error;
    if (!fs::exists(marker, error))
        return;
    using namespace platform::gui;
    infoBox(QStringLiteral("ACHTUNG!"),
            QStringLiteral("Die Daten dieser Version wurden schon für ein Update verwendet.\r\n"
                           "Das Arbeiten mit dieser Version kann zu falschen Datenbeständen führen.\r\n"
                           "Sie sollten prüfen, ob diese Version noch benötigt wird."));
    // The question is put negatively: Yes keeps the marker, and any other answer goes on to delete
    // it.
    if (questionBox(QStringLiteral("Warnhinweis"), QStringLiteral("Diesen Hinweis nicht entfernen?"),
                    MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes)
        return;
    if (fs::remove(marker, error))
        infoBox(QStringLiteral("Hinweis!"), QStringLiteral("Warnhinweis wurde erfolgreich entfernt!"));
    else
        infoBox(QStringLiteral("Hinweis!"), QStringLiteral("Warnhinweis konnte nicht entfernt werden!"));
}
