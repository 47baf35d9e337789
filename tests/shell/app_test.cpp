/*
 * Starts and ends the program against prepared data folders and checks what the user is told,
 * which global values are set and what is left on disk. A test usually makes its folder, scripts
 * the expected dialogs and boxes on a ScriptedMessageService, then builds an APP and calls
 * prepare(), during which the scripted answers are given; verify() closes the script. APP is
 * declared after the folder and the service, so it is destroyed before them. A second start in the
 * same test sees what the first one left in the folder's files. The damage and demo tests use a
 * folder made by the installer instead of InstalledDataFolder.
 */
#include "shell/app.h"
#include "shell/telv_ini.h"
#include "db/base/stationslot.h"
#include "shell/winshell.h"

#include "admin/program_folders.h"
#include "admin/rechte.h"
#include "db/base/checkregistry.h"
#include "db/database/database.h"
#include "db/base/tablehealth.h"
#include "db/documents/dbruriverw.h"
#include "db/master/dbkunden.h"
#include "db/master/dbkunden_vo.h"
#include "db/settings/dbmahnung.h"
#include "platform/os/paths.h"
#include "shell/maintenance.h"
#include "installed_data_folder.h"
#include "scripted_message_service.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_check.h"
#include "station_settings.h"
#include "temp_data_folder.h"
#include "tools/telv_install.h"
#include "util/getsysdbf.h"
#include "util/global_store.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

using platform::gui::MessageAnswer;
using telv::test::InstalledDataFolder;
using telv::test::ScriptedMessageService;

namespace {

// Finds the edit by its Qt object name. findChild gives a null pointer for a name the dialog does
// not have, and that pointer is used unchecked, so a renamed edit crashes the test instead of
// failing it.
void type(QDialog& dialog, const char* edit, const QString& text)
{
    dialog.findChild<QLineEdit*>(edit)->setText(text);
}

// The first start: the first user is made and logged in.
void expectFirstUser(ScriptedMessageService& messages, const QString& name, const QString& password)
{
    // The lambda runs later, when prepare() opens the dialog, and this helper has returned by
    // then. It therefore captures name and password by value; references could point to strings
    // that are already gone.
    messages.expectDialog("dDlgUserErtst_VO", [=](QDialog& dialog) {
        type(dialog, "SLEUSER", name);
        type(dialog, "SLEPW", password);
        type(dialog, "SLEPW1", password);
        dialog.findChild<QPushButton*>("PSHOK")->click();
    });
    // The box belongs to the successful entry, so a test that scripts this helper also proves that
    // the first user was accepted.
    messages.expectBox("WICHTIG!", "   Eingabe war erfolgreich. \r\nBitte User und Passwort merken.");
}

// For a folder that already has its user: the login dialog is answered once and, unlike the first
// user's dialog, a correct login is followed by no box.
void expectLogin(ScriptedMessageService& messages, const QString& name, const QString& password)
{
    messages.expectDialog("dDlgPW_VO", [=](QDialog& dialog) {
        type(dialog, "SLEUSER", name);
        type(dialog, "SLEPW", password);
        dialog.findChild<QPushButton*>("PSHOK")->click();
    });
}

// Gives an empty string when the value is not text, so a missing or wrongly typed global fails the
// comparison in the test with a readable difference.
std::string globalText(const char* key)
{
    const auto value = GETGLOBAL(key);
    return value.type() == platform::runtime::ValueType::Text ? value.asText() : std::string();
}

// Gives -1 for anything that is not a number. The tests compare with 1 and 2, so a missing value
// cannot pass for one of them.
double globalNumber(const char* key)
{
    const auto value = GETGLOBAL(key);
    return value.type() == platform::runtime::ValueType::Number ? value.asNumber() : -1;
}

} // namespace

// The two blocks are two program runs on one folder. The first APP is destroyed at the end of its
// block, and the second start asks for the login because the user made before is still in the
// files.
TEST(AppStart, FirstStartMakesTheFirstUserSecondStartAsksForTheLogin)
{
    InstalledDataFolder folder;
    {
        ScriptedMessageService messages;
        expectFirstUser(messages, "chef", "geheim");
        APP app;
        ASSERT_TRUE(app.prepare());
        ASSERT_NE(app.shell(), nullptr);
        EXPECT_EQ(app.shell()->windowTitle().toStdString(), " Telv - Zezedazo  Version: 05.01.01");
        EXPECT_TRUE(app.shell()->isVisible());
        // The name was typed as "chef" and is kept in capitals; the second start logs in with
        // "CHEF" and the unchanged password.
        EXPECT_EQ(globalText("USER"), "CHEF");
        EXPECT_EQ(globalNumber("RECHTE"), 1);
        // The number of the station slot this start took. With nothing else running it is the
        // first one, and USERANZAHL() below counts one station.
        EXPECT_EQ(globalNumber("ANMELDUNG"), 1);
        EXPECT_EQ(globalText("LANGTITEL"), "Telv-Zezedazo");
        EXPECT_EQ(globalText("DBF"), folder.data().withSeparator());
        EXPECT_EQ(USERANZAHL(), 1);
        messages.verify();
    }
    {
        ScriptedMessageService messages;
        expectLogin(messages, "CHEF", "geheim");
        APP app;
        ASSERT_TRUE(app.prepare());
        EXPECT_EQ(globalText("USER"), "CHEF");
        messages.verify();
    }
}

// Needs an existing user, so a complete first start comes before the one that is meant to fail.
TEST(AppStart, WrongPasswordsEndTheStart)
{
    InstalledDataFolder folder;
    {
        ScriptedMessageService messages;
        expectFirstUser(messages, "chef", "geheim");
        APP app;
        ASSERT_TRUE(app.prepare());
    }
    ScriptedMessageService messages;
    messages.expectDialog("dDlgPW_VO", [](QDialog& dialog) {
        // All four attempts happen inside the one open dialog. Attempts 1 to 3 each bring a
        // "VERSUCH" box with their number; the fourth brings no such box but the message that the
        // login has ended.
        for (int i = 0; i < 4; ++i) {
            type(dialog, "SLEUSER", "CHEF");
            type(dialog, "SLEPW", "falsch");
            dialog.findChild<QPushButton*>("PSHOK")->click();
        }
    });
    for (int i = 1; i <= 3; ++i)
        messages.expectBox(QStringLiteral("VERSUCH: %1").arg(i), "Eingabe ist falsch!");
    messages.expectBox("HINWEIS!", "Vorzeitiges Ende der Anmeldung.");
    APP app;
    EXPECT_FALSE(app.prepare());
    // After a refused start there is no main window, so callers must look at the result of
    // prepare() before they use shell().
    EXPECT_EQ(app.shell(), nullptr);
    messages.verify();
}

// Cancelling the first user's dialog ends the start with the same box as too many wrong passwords,
// although no attempt was counted.
TEST(AppStart, CancelledFirstUserEndsTheStart)
{
    InstalledDataFolder folder;
    ScriptedMessageService messages;
    messages.expectDialog("dDlgUserErtst_VO", [](QDialog& dialog) {
        dialog.findChild<QPushButton*>("PSHABBRUCH")->click();
    });
    messages.expectBox("HINWEIS!", "Vorzeitiges Ende der Anmeldung.");
    APP app;
    EXPECT_FALSE(app.prepare());
    messages.verify();
}

TEST(AppStart, NoFreeStationSlotRefusesTheStart)
{
    // The folder is made with two station slots. A slot is a record of SYS.DBF, and holding it
    // means holding the lock on that record, so a second handle on the table can play another
    // station.
    InstalledDataFolder folder(2);
    auto other = platform::dbf::Table::open((folder.data().path() / "SYS.DBF").string());
    ASSERT_TRUE(other.ok());
    // The lock stays for the whole test because the handle lives until its end. With record 1
    // taken, the start below must move on to slot 2.
    ASSERT_TRUE((*other)->lockRecord(1).ok());
    {
        ScriptedMessageService messages;
        expectFirstUser(messages, "chef", "geheim");
        APP app;
        ASSERT_TRUE(app.prepare());
        EXPECT_EQ(globalNumber("ANMELDUNG"), 2);  // the first slot is another station's
        // Counts locked slots, whoever holds them: record 1 by the other handle and record 2 by
        // this APP make 2. The end of the block frees record 2, otherwise the other handle could
        // not lock it next.
        EXPECT_EQ(USERANZAHL(), 2);
    }
    // Both slots held by another station: the box says why.
    ASSERT_TRUE((*other)->lockRecord(2).ok());
    ScriptedMessageService messages;
    // The login is still asked for and succeeds; the missing slot is found after it. The 2 in the
    // box text is the number of slots the folder was made with.
    expectLogin(messages, "CHEF", "geheim");
    messages.expectBox("INFO!", QStringLiteral("Buchungszahl nicht richtig!\r\nAlle 2 Arbeitsplätze sind belegt."));
    APP app;
    EXPECT_FALSE(app.prepare());
    messages.verify();
}

TEST(AppStart, MissingSystemFilesAreReportedAndTheSettingsFileOpened)
{
    InstalledDataFolder folder;
    // Points the settings at the work folder, which holds no system files, while the real data
    // folder stays untouched.
    folder.writeSettings("[DBF]\r\nPATH=" + folder.work().withSeparator() + "\r\n");
    ScriptedMessageService messages;
    messages.expectBox("INFO!", QStringLiteral("Systemdateien sind nicht vorhanden.\r\n"
                                               "Überprüfen Sie den Datenpfad und Starten Sie das Programm erneut.\r\n"
                                               "Geprüfter Datenpfad: ")
                                    + QString::fromStdString(folder.work().withSeparator())
                                    + QStringLiteral("\r\nEinstellungsdatei: ") + QString::fromStdString(folder.settingsFile()));
    // Besides the box, the start hands the settings file over for opening, so that the user can
    // correct the path that was just named.
    messages.expectOpen(QString::fromStdString(folder.settingsFile()));
    APP app;
    EXPECT_FALSE(app.prepare());
    messages.verify();
}

TEST(AppStart, DefaultPdfFoldersFillOnlyEmptySettings)
{
    InstalledDataFolder folder;
    ScriptedMessageService messages;
    expectFirstUser(messages, "chef", "geheim");
    APP app;
    ASSERT_TRUE(app.prepare());
    // Read through a separate table handle while the program is still running, so the test sees
    // what was really written to the file and not a value kept in memory.
    auto settings = platform::dbf::Table::open((folder.data().path() / "SYSDBF.dbf").string());
    ASSERT_TRUE(settings.ok());
    ASSERT_TRUE((*settings)->goTop().ok());
    // The folder "PDF" of the data folder, named relatively: the same for every station.
    std::string pdf = *(*settings)->getText("S_PDFRPFAD");
    // Table text is padded with blanks to the field's width. For an all-blank field
    // find_last_not_of gives npos, npos + 1 wraps to 0 and the whole string is erased, so an empty
    // setting would show up as "".
    pdf.erase(pdf.find_last_not_of(' ') + 1);
    EXPECT_EQ(pdf, "PDF");
    EXPECT_TRUE(std::filesystem::is_directory(folder.data().path() / "PDF"));
    EXPECT_EQ(*(*settings)->getDate("S_D5"), platform::runtime::Date::today().toKey());
}

TEST(AppStart, FallbackFolderBesideTheProgramIsWrittenOnlyWhenItHoldsTheSettingsTable)
{
    InstalledDataFolder folder;
    // On a path with a trailing separator the first parent_path() removes just that: "/a/b/"
    // becomes "/a/b", and the second step gives "/a". DATEN then lies beside the program's folder.
    const std::filesystem::path fallback = std::filesystem::path(programFolder()).parent_path().parent_path() / "DATEN";
    // This folder lies outside the test's own data folder, so remains of an aborted run must go
    // first; a left-over settings table would make the first half of the test succeed.
    std::filesystem::remove_all(fallback);
    std::filesystem::create_directories(fallback);
    // One table file is enough to make the fallback look like a data folder, but the settings
    // table is missing. CHECKPFAD() must then refuse it with a box.
    std::ofstream(fallback / "Buch_STA.DBF").put(' ');
    folder.writeSettings("[DBF]\r\nPATH=" + folder.work().withSeparator() + "\r\n");
    {
        ScriptedMessageService messages;
        messages.expectBox("HINWEIS!", "Die Systemdatei sysdbf.DBF fehlt im Datenverzeichnis.\r\nDas Programm wird verlassen");
        APP app;
        // prepare() is not used here, so the test itself has to read the settings file before
        // CHECKPFAD() can test the path named in it.
        ASSERT_TRUE(readFolderSettings());
        EXPECT_FALSE(app.CHECKPFAD());
        messages.verify();
    }
    std::ifstream settings(folder.settingsFile());
    const std::string text{std::istreambuf_iterator<char>(settings), std::istreambuf_iterator<char>()};
    // The refused folder must not have been written to the settings file, or the next start would
    // go straight to an incomplete folder.
    EXPECT_EQ(text.find("DATEN"), std::string::npos);

    // Now the fallback gets the files of a complete data folder. overwrite_existing is needed
    // because copying onto a file that is already there would otherwise throw.
    for (const auto& entry : std::filesystem::directory_iterator(folder.data().path()))
        std::filesystem::copy(entry.path(), fallback / entry.path().filename(),
                              std::filesystem::copy_options::overwrite_existing);
    {
        ScriptedMessageService messages;
        APP app;
        ASSERT_TRUE(readFolderSettings());
        EXPECT_TRUE(app.CHECKPFAD());
        // The folder is stored with a separator at its end, because file names are appended to it
        // directly.
        EXPECT_EQ(globalText("DBF"), fallback.string() + "/");
        messages.verify();
    }
    std::ifstream written(folder.settingsFile());
    const std::string after{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
    EXPECT_NE(after.find(fallback.string() + "/"), std::string::npos);
    // Left behind, the folder would be found by later starts whose configured path has no system
    // files, and they would no longer be refused.
    std::filesystem::remove_all(fallback);
}

TEST(AppStart, SettingsFileIsFoundWhereverTheProgramIsStartedFrom)
{
    InstalledDataFolder folder;
    EXPECT_EQ(settingsFilePath(), folder.settingsFile());
    // Moves the working directory away from everything the program uses. A settings path built
    // relative to it would no longer lead to the file, and the start would fail.
    std::filesystem::current_path("/");
    ScriptedMessageService messages;
    expectFirstUser(messages, "chef", "geheim");
    APP app;
    EXPECT_TRUE(app.prepare());
    EXPECT_EQ(globalText("DBF"), folder.data().withSeparator());
    messages.verify();
}

TEST(AppStart, SettingsFileThatIsNoRegularFileEndsTheStartWithItsReason)
{
    InstalledDataFolder folder;
    std::filesystem::remove(folder.settingsFile());
    // A link to /dev/zero can be opened and read without end. The kind of file must therefore be
    // checked, through the link, before the contents are read, or the start would hang here
    // instead of showing the box.
    std::filesystem::create_symlink("/dev/zero", folder.settingsFile());
    ScriptedMessageService messages;
    messages.expectBox("HINWEIS!", QStringLiteral("Die Einstellungsdatei ist keine gewöhnliche Datei.\r\n")
                                       + QString::fromStdString(folder.settingsFile())
                                       + QStringLiteral("\r\nDas Programm wird verlassen."));
    APP app;
    EXPECT_FALSE(app.prepare());
    messages.verify();
}

TEST(AppStart, DamagedSystemTableIsNamedAndEndsTheStartWithoutEndlessQuestions)
{
    // A dBASE table begins with a 32-byte header followed by field descriptions of 32 bytes.
    // Cutting at 20 leaves half a header; cutting at 40 leaves the header and 8 bytes of the first
    // field. The memo file is emptied completely.
    const struct {
        const char* file;
        std::function<void(const std::filesystem::path&)> damage;
    } cases[] = {
        {"USER.dbf", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 20); }},
        {"PW.DBF", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 20); }},
        {"SYSDBF.dbf", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 40); }},
        {"SYSDBF.FPT", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }},
    };
    for (const auto& c : cases) {
        // Each case gets a new folder, and a first start on sound files comes before the damage.
        // The failure that follows can then come from the damaged file alone.
        InstalledDataFolder folder;
        {
            ScriptedMessageService messages;
            expectFirstUser(messages, "chef", "geheim");
            APP app;
            ASSERT_TRUE(app.prepare());
        }
        // The case of the name on disk may differ from the one in the list. The path found here is
        // also the one the box must show.
        const std::filesystem::path file = platform::os::findIgnoringCase((folder.data().path() / c.file).string());
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        c.damage(file);
        ScriptedMessageService messages;
        // Only the beginning is fixed here, since the reason differs from file to file. No login
        // is scripted: the start must end before it asks for one.
        messages.expectBoxBeginning("ACHTUNG!", QStringLiteral("Die Systemdatei ") + QString::fromStdString(file.string())
                                                    + QStringLiteral(" ist beschädigt:\r\n"));
        APP app;
        EXPECT_FALSE(app.prepare()) << c.file;
        messages.verify();
        ASSERT_FALSE(messages.interactions().empty());
        // Checks the end of the last message, the part that expectBoxBeginning leaves open.
        EXPECT_TRUE(messages.interactions().back().text.endsWith(QStringLiteral("\r\nDas Programm wird verlassen.")));
    }
}

TEST(AppStart, DamagedIndexOfTheSettingsTableIsRebuiltWhenTheUserAgrees)
{
    InstalledDataFolder folder;
    db::registerTableChecks(db::CheckRegistry::standard());
    const std::filesystem::path index = platform::os::findIgnoringCase((folder.data().path() / "SYSDBF.cdx").string());
    ASSERT_TRUE(std::filesystem::exists(index));
    // Replaces the whole index with 1024 equal bytes. The table itself stays sound, so the index
    // can be built again from its records.
    std::ofstream(index, std::ios::binary | std::ios::trunc) << std::string(1024, '\x5A');
    const QString told = QStringLiteral("Die Indexdatei ") + QString::fromStdString(index.string()) + QStringLiteral(" ist beschädigt:\r\n");
    {
        ScriptedMessageService messages;
        // With "No" the start ends and the index stays damaged, which is why the second start
        // below brings the same box again.
        messages.expectBoxBeginning("ACHTUNG!", told, MessageAnswer::No);
        APP app;
        EXPECT_FALSE(app.prepare());
        messages.verify();
    }
    ScriptedMessageService messages;
    messages.expectBoxBeginning("ACHTUNG!", told, MessageAnswer::Yes);
    // The first user is still to be made: the refused start ended at the question about the index,
    // before the user's dialog.
    expectFirstUser(messages, "chef", "geheim");
    APP app;
    EXPECT_TRUE(app.prepare());
    messages.verify();
}

TEST(AppEnd, RequestedMaintenanceRunsAfterEveryTableIsClosed)
{
    // The request left in CPFLEGE decides which routine runs at the end. An empty request and an
    // unknown one such as "ETWAS" must run nothing.
    const struct {
        const char* request;
        const char* ran;
    } cases[] = {
        {"ALTDATEN", "takeover"},
        {"DATENPFADVERSCHIEBEN", "move DATEN"},
        {"BILDERPFADVERSCHIEBEN", "move BILDER"},
        {"", ""},
        {"ETWAS", ""},
    };
    InstalledDataFolder folder;
    {
        ScriptedMessageService messages;
        expectFirstUser(messages, "chef", "geheim");
        APP app;
        ASSERT_TRUE(app.prepare());
    }
    MaintenanceRoutines& routines = MaintenanceRoutines::standard();
    for (const auto& c : cases) {
        std::string ran;
        // Stays -1 when no routine runs, which cannot be mistaken for the 0 expected from a
        // routine that ran after the slot was freed.
        int stationsWhenRun = -1;
        // The routines are shared by the whole process, and these lambdas hold references to
        // variables of one loop pass. Each pass sets both anew before its APP exists, so none is
        // called with references to an earlier pass.
        routines.setTakeover([&] {
            ran = "takeover";
            stationsWhenRun = USERANZAHL();
        });
        routines.setFolderMove([&](const QString& mode) {
            ran = "move " + mode.toStdString();
            stationsWhenRun = USERANZAHL();
        });
        ScriptedMessageService messages;
        expectLogin(messages, "CHEF", "geheim");
        APP app;
        ASSERT_TRUE(app.prepare());
        EXPECT_EQ(USERANZAHL(), 1);
        // The request is set while the program is running, as a command in the main window would
        // leave it; finish() acts on it.
        SETGLOBAL("CPFLEGE", platform::runtime::Value::text(c.request));
        app.finish();
        EXPECT_EQ(ran, c.ran) << c.request;
        if (*c.ran) {
            // While the program ran, USERANZAHL() gave 1. A 0 seen from inside the routine shows
            // that the station's slot was given up before the routine began, which a move of the
            // data folder depends on.
            EXPECT_EQ(stationsWhenRun, 0) << "the station slot and the tables are closed first";
        }
        EXPECT_TRUE(GETGLOBAL("CPFLEGE").isNil()) << "the global values are released afterwards";
    }
    // Takes the lambdas out again; otherwise the shared routines would keep references to
    // variables that no longer exist.
    routines.setTakeover({});
    routines.setFolderMove({});
}

TEST(AppStart, SettingsFileWrittenInUtf8FindsAFolderWithUmlauts)
{
    InstalledDataFolder folder;
    const std::filesystem::path umlauts = folder.work().path() / "Büro-Daten";
    // Without options, copy makes the target folder and takes over the files directly in the
    // source folder, but not the contents of its subfolders.
    std::filesystem::copy(folder.data().path(), umlauts);
    // Written with bare line feeds, where the other tests use carriage return and line feed; both
    // forms must be readable.
    folder.writeSettings("[DBF]\nPATH=" + umlauts.string() + "/\n");
    ScriptedMessageService messages;
    expectFirstUser(messages, "müller", "geheim");
    APP app;
    ASSERT_TRUE(app.prepare());
    EXPECT_EQ(globalText("DBF"), umlauts.string() + "/");
    // The change to capitals must cover umlauts too, or the stored name would become "MüLLER".
    EXPECT_EQ(globalText("USER"), "MÜLLER");
    messages.verify();
}

TEST(AppStart, TheDunningRunMakesTheDueEntriesWhenAutomaticDunningIsOn)
{
    InstalledDataFolder folder;
    // The settings and the invoice are written before the APP exists, because the dunning run is
    // part of prepare() and reads them there.
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_L1"), true));
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_N10"), 60));
    {
        dbRURIVerw invoices;
        ASSERT_TRUE(invoices.append());
        invoices.I_RECHNUM.assign(QStringLiteral("000000001"));
        // The invoice is 20 days old and nothing is entered as paid, so it gives exactly one
        // reminder and none of the later stages.
        invoices.I_RURI_DAT.assign(platform::runtime::Date::today().addDays(-20));
        invoices.I_BRU_RURI.assign(119.0);
        // The new record must be committed and unlocked before the start, so that the run finds it
        // and can work with it.
        ASSERT_TRUE(invoices.Commit() && invoices.UNlock());
        invoices.Close();
    }
    ScriptedMessageService messages;
    expectFirstUser(messages, "chef", "geheim");
    messages.expectBox("INFO Mahnwesen!", "Es wurden erzeugt!\r\n\r\nErinnerungen:   1  \r\n1 Mahnung:      0  \r\n"
                                          "2 Mahnung:      0  \r\n3 Mahnung:      0  \r\nInkassofälle:     0  ");
    APP app;
    ASSERT_TRUE(app.prepare());
    messages.verify();
    // The shipped reminder: friendly, and free of charge.
    dbMahnung entries;
    // EoF() is checked as well, because going to the top of an empty table would leave no entry to
    // compare.
    ASSERT_TRUE(entries.GoTop() && !entries.EoF());
    EXPECT_EQ(entries.STUFE.value().toText(), QStringLiteral("M0"));
    EXPECT_EQ(entries.TITEL.value().toText().trimmed(), QStringLiteral("Zahlungserinnerung"));
    EXPECT_EQ(entries.MAHNGEB.value().toNumber(), 0.0);
    entries.Close();
}

namespace {

// A demo data folder made by the installer and named in this station's settings file.
struct DemoFolder {
    // The members below are already built when this body runs: first the station's settings, then
    // the folder the installer fills. EXPECT is used because the ASSERT macros cannot be used in a
    // constructor.
    DemoFolder()
    {
        std::ostringstream told;
        EXPECT_EQ(tools::TelvInstall(told).run({data.path().string(), "--demo"}), tools::TelvInstall::kOk) << told.str();
    }
    // Looks the file up without regard to case and gives the full path as it is on disk, the form
    // in which the messages name it.
    std::string file(const char* name) const { return platform::os::findIgnoringCase((data.path() / name).string()); }
    QString text(const char* name) const { return QString::fromStdString(file(name)); }

    telv::test::StationSettings station;
    telv::test::TempDataFolder data;
};

void writeBytesAt(const std::string& file, std::streamoff at, const std::string& bytes)
{
    // Opening for reading and writing keeps the contents; opening for output alone would empty the
    // file. The file must exist already, and bytes outside the written range stay as they are.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(at);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::uint32_t le16At(const std::string& file, std::streamoff at)
{
    std::ifstream in(file, std::ios::binary);
    in.seekg(at);
    // The low byte comes first: bytes 0x68 and 0x01 give 0x68 + 0x01 * 256 = 360. The array starts
    // at zero, so a file that is too short to read gives 0.
    unsigned char b[2] = {};
    in.read(reinterpret_cast<char*>(b), 2);
    return b[0] | std::uint32_t(b[1]) << 8;
}

// The tag names of a table's structure, as the start names missing ones.
QString tagNames(const db::TableSchema& schema)
{
    // Keeps the order of the schema, because the box text is compared as a whole and a different
    // order would fail.
    QStringList names;
    for (const db::TagSpec& tag : schema.tags)
        names.append(QString::fromStdString(tag.name));
    return names.join(QStringLiteral(", "));
}

} // namespace

// Every table of the data folder is looked at before the start goes on: each damage is named in
// German with the table and what is wrong, the repair that exists is offered, and the error log
// gets a line. A table that held data is never made anew without a box.
TEST(AppStart, DamagedTablesAreNamedInGermanWithTheRepairThatExists)
{
    db::registerTableChecks(db::CheckRegistry::standard());
    // The three endings stand for three outcomes: nothing can be repaired and the start goes on,
    // the index can be rebuilt on request, or an emptied table can be made anew, where "Nein" ends
    // the program.
    const QString keep = QStringLiteral("\r\nSie kann erst wieder benutzt werden, wenn ihre Dateien aus einer "
                                        "Datensicherung zurückgeholt sind.");
    const QString rebuild = QStringLiteral("\r\nSoll der Index jetzt neu aufgebaut werden? Bis dahin kann die Tabelle "
                                           "nur gelesen werden.");
    const QString makeAnew = QStringLiteral("\r\nSoll die Tabelle jetzt leer neu angelegt werden? Mit „Nein“ wird "
                                            "das Programm verlassen, damit die Datei aus einer Datensicherung "
                                            "zurückgeholt werden kann.");
    const auto damaged = [](const DemoFolder& f, const char* table) {
        return QStringLiteral("Die Tabelle ") + f.text(table) + QStringLiteral(" ist beschädigt:\r\n");
    };
    // A repaired table must pass the full check, hold the expected number of records and be
    // writable; read-only is the state of a table whose damaged index was kept. A failing ASSERT
    // leaves just this lambda, not the test.
    const auto sound = [](const DemoFolder& f, const char* table, std::uint32_t records) {
        const platform::Status checked = platform::dbf::TableCheck::run(f.file(table));
        EXPECT_TRUE(checked.ok()) << table << ": " << platform::describe(checked.error());
        auto opened = platform::dbf::Table::open(f.file(table));
        ASSERT_TRUE(opened.ok());
        EXPECT_EQ(*(*opened)->recordCount(), records) << table;
        EXPECT_FALSE((*opened)->readOnly()) << table;
    };
    // The text is a function of the folder because it contains full paths, which are known only
    // once the folder exists. `started` tells whether prepare() must succeed after the given
    // answer.
    struct Case {
        const char* what;
        std::function<void(const DemoFolder&)> damage;
        std::function<QString(const DemoFolder&)> told;
        MessageAnswer answer;
        bool started;
        std::function<void(const DemoFolder&)> after;  // or, when empty: the damaged table is left as it is
    };
    const Case cases[] = {
        {"garbage in the customers' index, rebuilt",
         [](const DemoFolder& f) { std::ofstream(f.file("Kunden.cdx"), std::ios::binary | std::ios::trunc) << std::string(1536, 'Z'); },
         [&](const DemoFolder& f) {
             return damaged(f, "Kunden.dbf") + QStringLiteral("Die Indexdatei ") + f.text("Kunden.cdx")
                    + QStringLiteral(" ist beschädigt.") + rebuild;
         },
         MessageAnswer::Yes, true, [&](const DemoFolder& f) { sound(f, "Kunden.dbf", 5); }},
        {"garbage in the customers' index, kept",
         [](const DemoFolder& f) { std::ofstream(f.file("Kunden.cdx"), std::ios::binary | std::ios::trunc) << std::string(1536, 'Z'); },
         [&](const DemoFolder& f) {
             // Same damage and same question as before, but answered with "No": the start still
             // succeeds and the table can be opened for reading only.
             return damaged(f, "Kunden.dbf") + QStringLiteral("Die Indexdatei ") + f.text("Kunden.cdx")
                    + QStringLiteral(" ist beschädigt.") + rebuild;
         },
         MessageAnswer::No, true,
         [](const DemoFolder& f) { EXPECT_TRUE(platform::dbf::Table::open(f.file("Kunden.dbf")).value()->readOnly()); }},
        {"the index of another table",
         [](const DemoFolder& f) {
             // The copied index is sound in itself. The mismatch shows only when its keys are
             // compared with the fields of the customers' table.
             std::filesystem::copy_file(f.file("Miet_ART.cdx"), f.file("Kunden.cdx"),
                                        std::filesystem::copy_options::overwrite_existing);
         },
         [&](const DemoFolder& f) {
             return damaged(f, "Kunden.dbf") + QStringLiteral("Die Schlüssel der Indexdatei ") + f.text("Kunden.cdx")
                    + QStringLiteral(" nennen Felder, die die Tabelle nicht hat: sie gehört nicht zu dieser Tabelle.") + rebuild;
         },
         MessageAnswer::Yes, true, [&](const DemoFolder& f) { sound(f, "Kunden.dbf", 5); }},
        {"an index directory that lost its tags",
         [](const DemoFolder& f) { writeBytesAt(f.file("Kunden.cdx"), 1024 + 2, std::string(2, '\0')); },
         [&](const DemoFolder& f) {
             // The damage clears two bytes and leaves the rest of the file alone. The box must
             // then list every tag of the schema as missing.
             return damaged(f, "Kunden.dbf") + QStringLiteral("In der Indexdatei ") + f.text("Kunden.cdx")
                    + QStringLiteral(" fehlen Indexe, die die Tabelle braucht: ") + tagNames(dbkunden_vo::schema())
                    + QLatin1Char('.') + rebuild;
         },
         MessageAnswer::Yes, true, [&](const DemoFolder& f) { sound(f, "Kunden.dbf", 5); }},
        {"no index file",
         [](const DemoFolder& f) { std::filesystem::remove(f.file("Kunden.cdx")); },
         [&](const DemoFolder& f) {
             // The file is gone and cannot be looked up on disk, so the expected name is derived
             // from the table's name. The box informs instead of asking, since there is no old
             // index that could be kept.
             return damaged(f, "Kunden.dbf") + QStringLiteral("Die Indexdatei ")
                    + QString::fromStdString(platform::dbf::FileFinder::indexFileOf(f.file("Kunden.dbf")))
                    + QStringLiteral(" fehlt.\r\nSie wird jetzt neu aufgebaut.");
         },
         MessageAnswer::Ok, true, [&](const DemoFolder& f) { sound(f, "Kunden.dbf", 5); }},
        {"a header that counts no records",
         [](const DemoFolder& f) { writeBytesAt(f.file("Kunden.dbf"), 4, std::string(4, '\0')); },
         [&](const DemoFolder& f) {
             // Bytes 4 to 7 of a dBASE header hold the record count. The damage sets it to 0 while
             // the five records stay in the file, so header and file size contradict each other.
             return damaged(f, "Kunden.dbf")
                    + QStringLiteral("Der Tabellenkopf zählt 0 Datensätze, die Datei enthält aber 5.") + keep;
         },
         MessageAnswer::Ok, true, {}},
        {"a table cut in half",
         [](const DemoFolder& f) {
             const std::string file = f.file("Kunden.dbf");
             // Bytes 8 and 10 of the header give the header's length and the record's length.
             // With, say, 360 and 100 the file is cut to 360 + 2 * 100 + 7 = 567 bytes: two whole
             // records and a piece of the third, which does not count.
             std::filesystem::resize_file(file, le16At(file, 8) + 2 * le16At(file, 10) + 7);
         },
         [&](const DemoFolder& f) {
             return damaged(f, "Kunden.dbf")
                    + QStringLiteral("Der Tabellenkopf zählt 5 Datensätze, die Datei enthält nur 2: ihr Ende fehlt.") + keep;
         },
         MessageAnswer::Ok, true, {}},
        {"a field list without its end",
         [](const DemoFolder& f) {
             const std::string file = f.file("Kunden.dbf");
             // Overwrites the last byte of the header, the end mark of the field list. With a
             // header of 360 bytes this is offset 359.
             writeBytesAt(file, le16At(file, 8) - 1, " ");
         },
         [&](const DemoFolder& f) {
             return damaged(f, "Kunden.dbf") + QStringLiteral("Der Tabellenkopf mit der Feldliste ist beschädigt.") + keep;
         },
         MessageAnswer::Ok, true, {}},
        {"the articles' memo file gone",
         [](const DemoFolder& f) { std::filesystem::remove(f.file("Miet_ART.fpt")); },
         [&](const DemoFolder& f) {
             // A lost memo file cannot be rebuilt from the table, unlike an index, so the box
             // offers no repair. The missing file's name is again derived from the table's.
             return damaged(f, "Miet_ART.dbf") + QStringLiteral("Die Memodatei ")
                    + QString::fromStdString(platform::dbf::FileFinder::withExtension(f.file("Miet_ART.dbf"), ".fpt"))
                    + QStringLiteral(" fehlt.") + keep;
         },
         MessageAnswer::Ok, true, {}},
        {"an emptied customer table, kept for the backup",
         [](const DemoFolder& f) { std::filesystem::resize_file(f.file("Kunden.dbf"), 0); },
         [&](const DemoFolder& f) {
             // Answered with "No", the start ends and the file must still have its 0 bytes, so
             // that the backup can be put in its place.
             return damaged(f, "Kunden.dbf")
                    + QStringLiteral("Die Tabellendatei ist leer (0 Bytes): ihre Datensätze sind verloren.") + makeAnew;
         },
         MessageAnswer::No, false, {}},
        {"an emptied customer table, made anew",
         [](const DemoFolder& f) { std::filesystem::resize_file(f.file("Kunden.dbf"), 0); },
         [&](const DemoFolder& f) {
             // Answered with "Yes", the start goes on with a usable customers' table that holds 0
             // records.
             return damaged(f, "Kunden.dbf")
                    + QStringLiteral("Die Tabellendatei ist leer (0 Bytes): ihre Datensätze sind verloren.") + makeAnew;
         },
         MessageAnswer::Yes, true, [&](const DemoFolder& f) { sound(f, "Kunden.dbf", 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DemoFolder folder;
        c.damage(folder);
        const QString told = c.told(folder);
        // Split at blanks, "Die Tabelle <path> ist ..." has the path as its third part, index 2.
        // This works as long as the path itself contains no blank.
        const std::string table = told.split(QLatin1Char(' ')).at(2).toStdString();
        std::ifstream damagedFile(table, std::ios::binary);
        // Taken after the damage and before the start, so a later comparison shows whether the
        // start itself changed the file.
        const std::string damagedBytes(std::istreambuf_iterator<char>(damagedFile), {});
        {
            ScriptedMessageService messages;
            messages.expectBox(QStringLiteral("ACHTUNG!"), told, c.answer);
            if (c.started)
                expectFirstUser(messages, "chef", "geheim");
            APP app;
            EXPECT_EQ(app.prepare(), c.started);
            messages.verify();
        }
        std::ifstream log(folder.file("ERROR_DBF.LOG"), std::ios::binary);
        const std::string logged(std::istreambuf_iterator<char>(log), {});
        // Searches the log for the first 20 characters of the box's second line, which gives the
        // reason. The text is turned into Latin-1 as in the log: "Der Tabellenkopf zäh" would not
        // be found as UTF-8 bytes.
        EXPECT_NE(logged.find(told.split(QStringLiteral("\r\n")).at(1).left(20).toLatin1().toStdString()), std::string::npos)
            << logged;
        if (c.after) {
            c.after(folder);
        } else {
            std::ifstream after(table, std::ios::binary);
            // For damage without a repair, and for a refused one, the table must be the same byte
            // for byte; a silent change could destroy records that might still be saved.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), damagedBytes) << table << " was changed";
        }
    }
}

namespace {

// The demo tables a new user meets first, each sound (records, memos and index).
void expectSoundDemoTables(const std::string& folder, const char* step)
{
    for (const char* table : {"Kunden", "Miet_ART", "BESTAND", "Miet_AUF", "AUFt_Art", "RECHVERW", "Ruri_ART", "SYSDBF", "USER"}) {
        // An empty result means sound. The step goes into the message because the same tables are
        // examined after installing, after starting and after reorganising.
        const auto damage = db::TableHealth::examine(QString::fromStdString(folder), QString::fromLatin1(table));
        EXPECT_FALSE(damage.has_value()) << step << ", " << table << ": " << (damage ? damage->reason.toStdString() : "");
    }
}

// The demo's customer and invoice found through their indexes.
void expectDemoRecordsFound(const char* step)
{
    // The tables are opened without a path, so the global DBF must name the demo folder before
    // this is called.
    dbkunden customers;
    EXPECT_EQ(customers.RECCOUNT(), 5u) << step;
    // Selecting the index order first makes the search go through that index, so a record that is
    // present but missing from the index fails here. The key is given with its leading zeros.
    ASSERT_TRUE(customers.SETORDER(QStringLiteral("K01")) && customers.SEEK(QStringLiteral("00004"))) << step;
    EXPECT_EQ(customers.FIELDGET(QStringLiteral("K_NACHNAME")).toText().trimmed(), QStringLiteral("Özdemir")) << step;
    customers.Close();
    dbRURIVerw invoices;
    EXPECT_EQ(invoices.RECCOUNT(), 4u) << step;
    ASSERT_TRUE(invoices.SETORDER(QStringLiteral("I03")) && invoices.SEEK(QStringLiteral("000000003"))) << step;
    EXPECT_GT(invoices.FIELDGET(QStringLiteral("I_ZAHLT")).toNumber(), 0.0) << step << ": the partly paid invoice";
    invoices.Close();
}

} // namespace

// What the README's run command does for a new user: the installer makes the demo folder and names it
// in this station's settings file; the first start makes the first user and opens the main window on
// the demo data; reorganising every table keeps every record findable.
TEST(DemoFlow, InstallStartAndReorganiseTheDemoFolder)
{
    telv::test::StationSettings station;
    telv::test::TempDataFolder data;
    std::ostringstream told;
    ASSERT_EQ(tools::TelvInstall(told).run({data.path().string(), "--demo"}), tools::TelvInstall::kOk) << told.str();
    EXPECT_NE(station.read().find(data.withSeparator()), std::string::npos) << station.read();
    // No APP has run yet to take the folder from the settings file, so the test sets it by hand
    // for the tables opened in the checks below.
    SETGLOBAL("DBF", platform::runtime::Value::text(data.withSeparator()));
    expectSoundDemoTables(data.withSeparator(), "installed");
    expectDemoRecordsFound("installed");
    AXITGLOBAL();

    ScriptedMessageService messages;
    expectFirstUser(messages, "chef", "geheim");
    APP app;
    ASSERT_TRUE(app.prepare());
    ASSERT_NE(app.shell(), nullptr);
    EXPECT_TRUE(app.shell()->isVisible());
    // This value now comes from the start itself, which found the folder through the settings file
    // the installer wrote.
    EXPECT_EQ(globalText("DBF"), data.withSeparator());
    EXPECT_EQ(globalText("BILDER"), data.withSeparator() + "Bilder/");
    expectSoundDemoTables(data.withSeparator(), "started");
    // Draws the main window into an image and keeps it as a file; save() gives false if the image
    // cannot be written, which fails the test.
    EXPECT_TRUE(app.shell()->grab().save(QString::fromStdString((telv::test::artifactFolder() / "demo_hauptfenster.png").string())));

    // Scripted after the start on the same service, because the question comes only with the
    // command. verify() below then covers the first user's dialog and this question together.
    messages.expectBox(" A C H T U N G ! ", "Möchten Sie wirklich alle Datenbanken reorganisieren? ", MessageAnswer::Yes);
    ASSERT_TRUE(app.shell()->runCommand(QStringLiteral("DBF_REO_ALLE")));
    messages.verify();
    // Reorganising rewrites tables and indexes, so both checks are repeated: the first for the
    // files' structure, the second for record counts and for finding records by key.
    expectSoundDemoTables(data.withSeparator(), "reorganised");
    expectDemoRecordsFound("reorganised");
}
