/*
 * Tests whether the master data may be copied and copies it file by file. groups() is the one list
 * behind the dialog's boxes, the flags in `chosen` and the copy run. check() looks at the folders
 * first, then at the files that must exist, then at tables in use, and stops at the first
 * hindrance. copy() repeats none of these tests except the search for its source, so check()
 * belongs before it.
 */
#include "exchange/master_export.h"

#include "admin/folder_copy.h"
#include "exchange/exchange_folder.h"
#include "platform/gui/message_service.h"
#include "platform/os/paths.h"
#include "util/is_open_dbf.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// `found` gets the path even when no file is there; a path that cannot be examined counts as
// absent, as the error code keeps the filesystem call from throwing.
bool holds(const QString& folder, const char* name, std::string* found = nullptr)
{
    const std::string path = platform::os::findIgnoringCase(folder.toStdString() + name);
    std::error_code error;
    if (found)
        *found = path;
    return fs::is_regular_file(path, error);
}

// True when the folders are one (a folder that does not exist is none of them).
bool sameFolder(const std::string& a, const std::string& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

} // namespace

const std::vector<MasterExport::Group>& MasterExport::groups()
{
    // The flags in `chosen` follow this order. In a group of tables the .DBF must come first,
    // since check() takes the first file as the table to test; the logo groups are no tables and
    // are left out of that test.
    static const std::vector<Group> groups{
        {"CHKARTIKEL", {{"1 MIET_ART.DBF", "MIET_ART.DBF"}, {"2 MIET_ART.FPT", "MIET_ART.FPT", true}, {"3 MIET_ART.CDX", "MIET_ART.CDX"}}},
        {"CHKKUNDEN", {{"4 KUNDEN.DBF", "KUNDEN.DBF"}, {"5 KUNDEN.FPT", "KUNDEN.FPT", true}, {"6 KUNDEN.CDX", "KUNDEN.CDX"}}},
        {"CHKEINHEIT", {{"7 EINHEIT.DBF", "EINHEIT.DBF"}, {"7 EINHEIT.FPT", "EINHEIT.FPT", true}, {"8 EINHEIT.CDX", "EINHEIT.CDX"}}},
        {"CHKANREDE", {{"9 Anrede.DBF", "ANREDE.DBF"}, {"10 ANREDE.FPT", "ANREDE.FPT", true}, {"11 ANREDE.CDX", "ANREDE.CDX"}}},
        {"CHKKOPF_FUS",
         {{"12 KOPF_FUS.DBF", "KOPF_FUS.DBF"}, {"12 KOPF_FUS.FPT", "KOPF_FUS.FPT", true}, {"13 KOPF_FUS.CDX", "KOPF_FUS.CDX"}}},
        {"CHKMWST", {{"14 MWST.DBF", "MWST.DBF"}, {"14 MWST.FPT", "MWST.FPT", true}, {"15 MWST.CDX", "MWST.CDX"}}},
        {"CHKA_F_LOGO", {{"16 A_F_LOGO.BMP", "A_F_LOGO.BMP"}}, false},
        {"CHKA_G_LOGO", {{"17 A_G_LOGO.BMP", "A_G_LOGO.BMP"}}, false},
        {"CHKA_K_LOGO", {{"19 A_K_LOGO.BMP", "A_K_LOGO.BMP"}}, false},
    };
    return groups;
}

MasterExport::Check MasterExport::check(const QString& dataFolder, const QString& exchange, const std::vector<bool>& chosen)
{
    if (exchange.isEmpty()) {
        platform::gui::infoBox(QStringLiteral("INFO!"),
                               QStringLiteral("Pfade müssen bei der Grundeinstellung Export/Import angeben sein."));
        return Check::Refused;
    }
    // There each target would be its own source.
    if (sameFolder(ExchangeFolder::native(exchange), dataFolder.toStdString())) {
        platform::gui::infoBox(QStringLiteral("INFO!"),
                               QStringLiteral("Der Austauschordner darf nicht der Datenordner sein."));
        return Check::Refused;
    }
    // These four are required whatever groups are chosen.
    for (const char* required : {"MIET_ART.DBF", "MIET_ART.CDX", "Kunden.DBF", "Kunden.CDX"})
        if (!holds(dataFolder, required))
            return Check::Missing;
    // The customers and the articles always, then every other table to be copied: none may be open
    // on any station, so that no copy catches a table half written.
    std::vector<std::string> tables{"KUNDEN.DBF", "MIET_ART.DBF"};
    for (std::size_t i = 0; i < groups().size() && i < chosen.size(); ++i)
        if (chosen[i] && groups()[i].tables)
            tables.push_back(groups()[i].files.front().name);
    for (const std::string& table : tables) {
        std::string path;
        if (!holds(dataFolder, table.c_str(), &path))
            continue;
        // IsOpenDBF is given the path without its extension: the last four characters go, so
        // MIET_ART.DBF is asked about as MIET_ART.
        if (IsOpenDBF(path.substr(0, path.size() - 4))) {
            platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Import kann noch nicht durchgeführrt werden!\r\n"
                                                                          "Es greifen Anwender auf die Kundendatei zu."));
            return Check::Missing;
        }
    }
    return Check::Ok;
}

bool MasterExport::copy(const QString& dataFolder, const QString& exchange, const File& file)
{
    std::string source;
    // A missing memo file counts as copied, any other missing file as failed.
    if (!holds(dataFolder, file.name, &source))
        return file.optional;
    // An exchange file whose name differs only in case is found and replaced, so no second one
    // appears beside it.
    const std::string target = ExchangeFolder::file(exchange, fs::path(source).filename().string().c_str());
    return FolderCopy::copyFile(source, target).ok();
}
