/*
 * Checks the helpers for the folders and files around the program: the path of a neighbouring
 * folder, the program info file, the marker of a data takeover and the folder for PDF files. Most
 * of them find the data folder through the global DBF, so the tests point it at a temporary folder
 * before the first call and end with AXITGLOBAL. The last test works on the system table of its
 * fixture instead and checks which folder fields receive a default.
 */
#include "admin/global_text.h"
#include "admin/program_folders.h"
#include "admin/programminfo.h"

#include "db/base/dbsysdbf.h"
#include "scripted_message_service.h"
#include "system_fixture.h"
#include "temp_data_folder.h"
#include "util/global_store.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using platform::gui::MessageAnswer;
using platform::runtime::Value;
using telv::test::ScriptedMessageService;
using telv::test::TempDataFolder;

namespace {

// The user's folders inside a temporary folder for the length of a test.
class UserFolders {
public:
    // m_home exists before this body runs, as members are built first. The environment belongs to
    // the whole process, so the object must be created before the code under test looks up a
    // folder. setenv copies its strings, which lets the temporary paths end with each statement.
    UserFolders()
    {
        setenv("XDG_DATA_HOME", (m_home.path() / "share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_home.path() / "config").c_str(), 1);
        setenv("HOME", m_home.path().c_str(), 1);
    }
    const TempDataFolder& home() const { return m_home; }

private:
    TempDataFolder m_home;
};

// Binary mode keeps every byte as stored, so the size of the result is the size of the file. A
// file that can't be opened gives an empty string.
std::string read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(ProgrammInfo, ParentFolderOfAFolderFollowedByName)
{
    // The last folder is replaced by the name: "/prog/inv/bin/" loses "bin/" and gains "PDF".
    // Outer blanks are ignored, a path without a separator leaves just the name, and backslashes
    // stay backslashes.
    EXPECT_EQ(EBENE_UNTER_WORKDIR("/prog/inv/bin/", "PDF"), "/prog/inv/PDF");
    EXPECT_EQ(EBENE_UNTER_WORKDIR(" /bin/ ", "PDF"), "/PDF");
    EXPECT_EQ(EBENE_UNTER_WORKDIR("C:", "PDF"), "PDF");
    EXPECT_EQ(EBENE_UNTER_WORKDIR("C:\\PROG\\INV\\BIN\\", "PDF"), "C:\\PROG\\INV\\PDF");
}

TEST(ProgrammInfo, FileHoldsThreeFieldsOfThousandCharacters)
{
    UserFolders folders;
    TempDataFolder data;
    SETGLOBAL("DBF", Value::text(data.withSeparator()));
    // Without the file the query answers false and a field reads as empty.
    EXPECT_FALSE(IS_PROGRAMMINFO());
    EXPECT_EQ(GET_PROGRAMMINFO("VERSION"), "");
    ASSERT_TRUE(PUT_PROGRAMMINFO());
    ASSERT_TRUE(IS_PROGRAMMINFO());

    const std::string text = read(std::filesystem::path(GET_SPEZIALORDNER()) / "Telv_ZezedazosINFO.TELV");
    // Three fields of 1000 characters, padded with blanks. The version text takes 22 characters,
    // so 978 blanks follow, and the program folder starts at offset 1000.
    ASSERT_EQ(text.size(), 3000u);
    EXPECT_EQ(text.substr(0, 22), "TELV-ZUVUDIDO 05.01.01");
    EXPECT_EQ(text.substr(22, 978), std::string(978, ' '));
    EXPECT_EQ(text.substr(1000, programFolder().size()), programFolder());
    // Field names are found in small or capital letters. A name that is no field returns the
    // complete text of 3000 characters.
    EXPECT_EQ(GET_PROGRAMMINFO("dbf_pfad"), data.withSeparator());
    EXPECT_EQ(GET_PROGRAMMINFO("BIN_PFAD"), programFolder());
    EXPECT_EQ(GET_PROGRAMMINFO("ANDERES"), text);

    // The second call finds no file any more and reports that with false.
    EXPECT_TRUE(DEL_PROGRAMMINFO());
    EXPECT_FALSE(DEL_PROGRAMMINFO());
    AXITGLOBAL();
}

TEST(ProgrammInfo, TakeoverMarkerWarnsAndIsRemovedOnNo)
{
    TempDataFolder data;
    SETGLOBAL("DBF", Value::text(data.withSeparator()));
    ScriptedMessageService messages;
    CHECK_UEBERNAME_DATEI();  // no marker: nothing

    const auto marker = data.file("Datenübernahme.erfolgreich");
    // The existence of the file is what counts; the single byte in it has no meaning for the test.
    std::ofstream(marker).put('x');
    const char* warning = "Die Daten dieser Version wurden schon für ein Update verwendet.\r\n"
                          "Das Arbeiten mit dieser Version kann zu falschen Datenbeständen führen.\r\n"
                          "Sie sollten prüfen, ob diese Version noch benötigt wird.";
    messages.expectBox("ACHTUNG!", warning);
    // The question is put in the negative, so the answers are easily confused: Yes keeps the
    // marker and the warning returns at the next check, No deletes it.
    messages.expectBox("Warnhinweis", "Diesen Hinweis nicht entfernen?", MessageAnswer::Yes);
    CHECK_UEBERNAME_DATEI();
    EXPECT_TRUE(std::filesystem::exists(marker));

    messages.expectBox("ACHTUNG!", warning);
    messages.expectBox("Warnhinweis", "Diesen Hinweis nicht entfernen?", MessageAnswer::No);
    messages.expectBox("Hinweis!", "Warnhinweis wurde erfolgreich entfernt!");
    CHECK_UEBERNAME_DATEI();
    EXPECT_FALSE(std::filesystem::exists(marker));
    messages.verify();
    AXITGLOBAL();
}

TEST(ProgrammInfo, PdfFolderIsMadeInTheDataFolderAndNeverInTheHomeFolder)
{
    UserFolders folders;
    TempDataFolder data;
    SETGLOBAL("DBF", Value::text(data.withSeparator()));
    // The returned path ends with a separator, so callers can append a file name directly.
    const std::string inData = data.withSeparator() + "PDFTEST/";
    EXPECT_EQ(DIR_MAKE_PDF("PDFTEST"), inData);
    EXPECT_TRUE(std::filesystem::is_directory(inData));
    EXPECT_EQ(DIR_MAKE_PDF("PDFTEST"), inData) << "an existing folder is taken";

    // A file in the way: said in a box, and no other folder is offered.
    std::ofstream(data.withSeparator() + "PDFBLOCK").put('x');
    ScriptedMessageService messages;
    messages.expectBox("ACHTUNG!", QString::fromStdString("Der Ordner " + data.withSeparator()
                                                          + "PDFBLOCK/ kann nicht angelegt werden."));
    EXPECT_EQ(DIR_MAKE_PDF("PDFBLOCK"), "");
    messages.verify();
    // UserFolders has set HOME to a temporary folder, which makes a folder created there by
    // mistake visible without touching the real home.
    EXPECT_FALSE(std::filesystem::exists(folders.home().path() / "Documents" / "PDFBLOCK"));
    AXITGLOBAL();
}

namespace {

// Creates the system table in the constructor, so that it exists before the test body opens it.
class PdfDefaultFolder : public telv::test::SystemTableFixture {
protected:
    PdfDefaultFolder() { createFromSchema(dbSysDBF_VO::schema(), 1); }
};

} // namespace

TEST_F(PdfDefaultFolder, EmptyFoldersGetThePdfFolderOfTheDataFolder)
{
    {
        // Fills one of the four folder fields beforehand. The record is locked for the change, and
        // the block ends the life of this object before the function under test works on the same
        // table.
        dbSYSdbf settings;
        ASSERT_TRUE(settings.RLOCK());
        settings.S_PDFRPFAD.assign(QStringLiteral("/gewählt/"));
        ASSERT_TRUE(settings.Commit());
        ASSERT_TRUE(settings.UNlock());
    }
    ASSERT_TRUE(PUT_SYSDBF_PDF_DEFAULT());
    // Named relative to the data folder: every station finds the one folder.
    const QString expected = QStringLiteral("PDF");
    EXPECT_TRUE(std::filesystem::is_directory(globalText("DBF").toStdString() + "PDF/"));
    // A new object reads what was really stored. The three empty fields hold the relative name,
    // while the folder chosen beforehand is unchanged. The values are trimmed because table fields
    // are padded with blanks.
    dbSYSdbf settings;
    EXPECT_EQ(settings.S_PDFAPFAD.value().trimmed(), expected);
    EXPECT_EQ(settings.S_PDFBPFAD.value().trimmed(), expected);
    EXPECT_EQ(settings.S_PDFLPFAD.value().trimmed(), expected);
    EXPECT_EQ(settings.S_PDFRPFAD.value().trimmed(), QStringLiteral("/gewählt/"));
}
