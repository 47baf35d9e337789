/*
 * Tests moving the data or pictures folder, from the menu command to the next program start. The
 * command only notes a request in CPFLEGE and closes the main window; the move itself runs when
 * the application finishes, through the routine registered with MaintenanceRoutines. The dialog
 * copies the files, rewrites the path in the settings file and clears the old folder. The failure
 * tests therefore compare three things: old folder, new folder and settings. As in the other
 * dialog tests, expectations are queued before the action that uses them.
 */
#include "admin/ddlgdatenpfadbewegen.h"
#include "admin/folder_move.h"
#include "admin/global_text.h"
#include "db/base/stationslot.h"
#include "db/master/dbkunden.h"
#include "platform/dbf/env.h"
#include "platform/dbf/table.h"
#include "shell/app.h"
#include "shell/maintenance.h"
#include "shell/winshell.h"
#include "util/global_store.h"
#include "util/ini_file.h"

#include "data_folder_fixture.h"
#include "fault_env.h"
#include "dialog_pictures.h"

#include <QLineEdit>
#include <QPushButton>
#include <string_view>
#include <vector>

using platform::gui::MessageAnswer;
using Placement = FolderMove::Placement;
using namespace telv::test;
namespace fs = std::filesystem;

namespace {

const char* const kSuccess = "Die Pfadverschiebung verlief erfolgreich  das Programm wird verlassen.";
const char* const kFailure = "Der Kopierversuch ist fehlgeschlagen! Überprüfen Sie evtl. Speicherplatz oder Berechtigungen.";
const char* const kSame = "Datenquelle und Ziel sind gleich ein Verschieben ist nicht möglich!";

QString pathText(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Finds the button by its object name, so renaming it in the dialog breaks these tests.
bool moveEnabled(QDialog& dialog)
{
    return dialog.findChild<QPushButton*>("PSHVERSCHIEBEN")->isEnabled();
}

// Each folder has its own section with a PATH entry, so moving one must leave the other's entry
// alone.
std::string settingsPath(const std::string& file, const char* section)
{
    return IniFile(file).GetString(section, "PATH");
}

// Plays the first-user or login dialog with the user CHEF and the password "geheim".
void expectUser(ScriptedMessageService& messages, const char* form, std::vector<const char*> edits)
{
    // The list is moved into the script because the dialog opens after this function has returned.
    messages.expectDialog(form, [edits = std::move(edits)](QDialog& dialog) {
        // string_view makes this a comparison of characters; two const char pointers would be
        // compared by address.
        for (const char* edit : edits)
            dialog.findChild<QLineEdit*>(edit)->setText(edit == std::string_view("SLEUSER") ? "chef" : "geheim");
        dialog.findChild<QPushButton*>("PSHOK")->click();
    });
}

using FolderMoving = DataFolderFixture;

} // namespace

TEST_F(FolderMoving, DataFolderMovesAfterTheMainWindowClosedAndTheNextStartFindsEveryTableIntact)
{
    // Registered by hand for this test and removed again after the application has ended, so later
    // tests do not inherit it.
    MaintenanceRoutines::standard().setFolderMove(runFolderMove);
    const fs::path moved = target() / dataName();
    FolderContent original;
    {
        // The installation has no user yet, so the first start asks for one and wants the password
        // twice.
        expectUser(m_messages, "dDlgUserErtst_VO", {"SLEUSER", "SLEPW", "SLEPW1"});
        m_messages.expectBox("WICHTIG!", "   Eingabe war erfolgreich. \r\nBitte User und Passwort merken.");
        APP app;
        ASSERT_TRUE(app.prepare());
        m_messages.expectBox("INFO!", "Das Programm wird nach der Pfadverschiebung verlassen!");
        ASSERT_TRUE(app.shell()->runCommand("MENDATENPFAD_BEWEGEN"));
        m_messages.verify();

        // The move runs once the main window and every table are closed.
        m_messages.expectDialog<DDLGDATENPFADBEWEGEN>("dDlgDatenpfadBewegen_VO", [&](DDLGDATENPFADBEWEGEN& d) {
            EXPECT_EQ(d.windowTitle(), "Datenpfad bewegen");
            EXPECT_EQ(d.SLEQUELLE(), dataFolder());
            // The move button stays disabled until a usable target has been chosen.
            EXPECT_FALSE(moveEnabled(d));
            d.PSHDATENORDNER();
            EXPECT_EQ(d.SLEZIEL(), pathText(target()) + "/");
            EXPECT_TRUE(moveEnabled(d));
            // Read at the last moment before the move, because the first start has itself written
            // to the tables.
            original = contentOf(data());
            d.PSHVERSCHIEBEN();
        });
        // Queued after the dialog's script but still before finish, which is what opens the
        // dialog.
        m_messages.expectChooser(pathText(target()));
        m_messages.expectBox("Hinweis", kSuccess);
        app.finish();
        m_messages.verify();
    }
    MaintenanceRoutines::standard().setFolderMove({});
    // A successful move removes the old folder, and the settings entry gets the new path with a
    // closing separator.
    EXPECT_FALSE(fs::exists(data()));
    EXPECT_TRUE(contentOf(moved) == original);
    EXPECT_EQ(settingsPath(m_installed.settingsFile(), "DBF"), moved.string() + "/");

    // The next start shows the login and not the first-user dialog, which shows that the user
    // table was found in the new place.
    expectUser(m_messages, "dDlgPW_VO", {"SLEUSER", "SLEPW"});
    APP next;
    ASSERT_TRUE(next.prepare());
    m_messages.verify();
    EXPECT_EQ(globalText("DBF"), pathText(moved) + "/");
    // Each table is opened from the new folder, and its index must load without error; the ending
    // is compared without regard to case because the names mix ".dbf" and ".DBF".
    for (const auto& [name, bytes] : original) {
        if (!QString::fromStdString(name).endsWith(".dbf", Qt::CaseInsensitive) || name == "Buch_STA.DBF")
            continue;  // the marker file of an installation is no table
        auto table = platform::dbf::Table::open((moved / name).string());
        ASSERT_TRUE(table.ok()) << name;
        EXPECT_FALSE((*table)->indexError().has_value()) << name;
    }
    dbkunden customers;
    // The three customers come from the fixture. Searching "ÖZDEMIR" must find "Özdemir", so the
    // moved index has to work for umlauts and regardless of case.
    EXPECT_EQ(customers.RECCOUNT(), 3u);
    ASSERT_TRUE(customers.SETORDER("K02"));
    EXPECT_TRUE(customers.SEEK(QStringLiteral("ÖZDEMIR")));
    customers.Close();
}

TEST_F(FolderMoving, MainWindowAsksForTheMoveAndClosesWithoutTheExitQuestion)
{
    StationSlot own;
    const struct {
        const char* command;
        const char* request;
    } cases[] = {{"MENDATENPFAD_BEWEGEN", "DATENPFADVERSCHIEBEN"}, {"MENBILDERPFAD_BEWEGEN", "BILDERPFADVERSCHIEBEN"}};
    for (const auto& c : cases) {
        // Cleared for each command, so a request left by the previous one cannot satisfy the
        // check.
        SETGLOBAL("CPFLEGE", platform::runtime::Value::text(""));
        WINSHELL shell;
        shell.show();
        {
            // With a second station signed in the command must change nothing: the window stays
            // open and no request is noted.
            StationSlot other;
            m_messages.expectBox("Hinweis", "Es sind mehrere Personen angemeldet die Aktion kann nur bei einer Person "
                                            "durchgeführt werden!");
            ASSERT_TRUE(shell.runCommand(c.command));
            EXPECT_TRUE(shell.isVisible());
            EXPECT_EQ(globalText("CPFLEGE"), "");
        }
        m_messages.expectBox("INFO!", "Das Programm wird nach der Pfadverschiebung verlassen!");
        ASSERT_TRUE(shell.runCommand(c.command));
        // The notice is the one box expected here; the window closes without a question about
        // leaving.
        EXPECT_FALSE(shell.isVisible());
        EXPECT_EQ(globalText("CPFLEGE"), c.request);
        m_messages.verify();
    }
}

TEST_F(FolderMoving, PlacementComparesTheCanonicalFoldersBothWays)
{
    // The nested DATEN/DATEN allows a case where the target would enclose the source.
    fs::create_directories(target() / "a" / "DATEN" / "DATEN");
    fs::create_directories(target() / "b");
    fs::create_directory_symlink(target() / "a", target() / "link");
    const QString a = pathText(target() / "a");
    // The target compared is the parent plus the folder's own name. Moving a/DATEN into a gives
    // a/DATEN again, so Same; into a/DATEN gives a/DATEN/DATEN, so Inside; moving a/DATEN/DATEN
    // into a gives a/DATEN, so Around. The root has no name to append and counts as Same.
    struct Case {
        QString folder;
        QString parent;
        Placement expected;
    } const cases[] = {
        {a + "/DATEN/", a + "/", Placement::Same},          // the folder's own parent
        {a + "/DATEN", a + "/./b/../", Placement::Same},    // written another way
        {a + "/DATEN/", pathText(target() / "link"), Placement::Same},  // reached through a link
        {a + "/DATEN/", a + "/DATEN/", Placement::Inside},
        {a + "/DATEN/", a + "/DATEN/SUB/", Placement::Inside},
        {a + "/DATEN/DATEN/", a + "/", Placement::Around},
        {a + "/DATEN/", pathText(target() / "b"), Placement::Apart},
        {a + "/DATENSICHERUNG/", a + "/DATEN/", Placement::Apart},  // a name that merely begins alike
        {"/", a, Placement::Same},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderMove::placement(c.folder, c.parent), c.expected) << c.folder.toStdString() << " -> " << c.parent.toStdString();
}

TEST_F(FolderMoving, ParentAndSubfolderAreRefusedBeforeAnythingIsCopied)
{
    fs::create_directory(data() / "SUB");
    DDLGDATENPFADBEWEGEN dialog(nullptr, "DATEN");
    // The cases share one dialog on purpose: the cancelled choice follows a valid one and must
    // disable the button again.
    struct Case {
        QString chosen;
        bool refused;
    } const cases[] = {
        {pathText(data().parent_path()), true},
        {pathText(data() / "SUB"), true},
        {pathText(target()), false},
        {QString(), false},  // cancelled after a valid choice
    };
    for (const Case& c : cases) {
        m_messages.expectChooser(c.chosen);
        if (c.refused)
            m_messages.expectBox("Hinweis", kSame);
        dialog.PSHDATENORDNER();
        EXPECT_EQ(moveEnabled(dialog), !c.refused && !c.chosen.isEmpty()) << c.chosen.toStdString();
        m_messages.verify();
    }
    // Choosing a folder alone must not write anything to it.
    EXPECT_TRUE(fs::is_empty(target()));
}

TEST_F(FolderMoving, CopyFailureMidwayLeavesTheOldFolderAndTheSettingsFile)
{
    const FolderContent original = contentOf(data());
    const std::string settings = settingsText();
    DDLGDATENPFADBEWEGEN dialog(nullptr, "DATEN");
    m_messages.expectChooser(pathText(target()));
    dialog.PSHDATENORDNER();
    telv::test::FaultEnv disk;
    const platform::dbf::DefaultEnvScope diskInPlace(disk);
    // The first writes succeed and everything from the 60th on fails, so the copy breaks off with
    // some files already in place.
    disk.inject(telv::test::FaultEnv::Step::Write, 60, telv::test::FaultEnv::Action::FailOnwards);
    // Only the beginning is compared, as the files named after it depend on where the copy broke
    // off.
    m_messages.expectBoxBeginning("ACHTUNG!", "Es ist ein Kopierfehler aufgetreten. Bitte prüfen Sie den Speicherplatz "
                                                 "auf dem Ziellaufwerk!\r\nNicht kopiert: ");
    m_messages.expectBox("Hinweis", kFailure);
    dialog.PSHVERSCHIEBEN();
    disk.clear();
    m_messages.verify();
    EXPECT_TRUE(contentOf(data()) == original);
    EXPECT_EQ(settingsText(), settings);
    // The partial copy stays in the target. More than none and fewer than all files proves that
    // the failure really struck midway; a changed number of writes per file may call for another
    // value than 60.
    const std::size_t copied = contentOf(target() / dataName()).size();
    EXPECT_GT(copied, 0u);
    EXPECT_LT(copied, original.size());
}

TEST_F(FolderMoving, PicturesFolderMovesOnlyAfterItsOwnChecksAndSaysWhatStaysBehind)
{
    TempDataFolder pictures;
    writeWhole(pictures.path() / "a.bmp", "BM-a");
    writeWhole(pictures.path() / "b.jpg", "jpg-b");
    // The subfolder is not moved, which later keeps the old folder from being deleted.
    fs::create_directory(pictures.path() / "SUB");
    SETGLOBAL("BILDER", platform::runtime::Value::text(pictures.withSeparator()));
    const fs::path moved = target() / pictures.path().filename();
    const std::string settings = settingsText();

    {
        // The check for other stations is repeated on the button, since a station may sign in
        // while the dialog is open.
        StationSlot other;  // a station started meanwhile
        DDLGDATENPFADBEWEGEN dialog(nullptr, "BILDER");
        EXPECT_EQ(dialog.windowTitle(), "Bilderpfad bewegen");
        m_messages.expectChooser(pathText(target()));
        dialog.PSHDATENORDNER();
        m_messages.expectBox("Hinweis", "Es sind mehrere Personen angemeldet die Aktion kann nur bei einer Person "
                                        "durchgeführt werden!");
        dialog.PSHVERSCHIEBEN();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);  // closed, nothing moved
    }
    // An existing folder at the destination brings up the overwrite question; No is reported as a
    // failed copy and leaves pictures and settings as they were.
    fs::create_directory(moved);
    {
        DDLGDATENPFADBEWEGEN dialog(nullptr, "BILDER");
        m_messages.expectChooser(pathText(target()));
        dialog.PSHDATENORDNER();
        m_messages.expectBox("Hinweis!", "Zielverzeichnis " + pathText(moved) + " überschreiben?", MessageAnswer::No);
        m_messages.expectBox("Hinweis", kFailure);
        dialog.PSHVERSCHIEBEN();
    }
    m_messages.verify();
    EXPECT_EQ(settingsText(), settings);
    EXPECT_EQ(contentOf(pictures.path()).size(), 2u);

    DDLGDATENPFADBEWEGEN dialog(nullptr, "BILDER");
    m_messages.expectChooser(pathText(target()));
    dialog.PSHDATENORDNER();
    m_messages.expectBox("Hinweis!", "Zielverzeichnis " + pathText(moved) + " überschreiben?", MessageAnswer::Yes);
    // The move still counts as successful when the old folder cannot be removed; the box names
    // what is left in it.
    m_messages.expectBox("Achtung", "Altes Verzeichnis konnte nicht gelöscht werden!\r\nEs bleibt darin: SUB");
    m_messages.expectBox("Hinweis", kSuccess);
    dialog.PSHVERSCHIEBEN();
    m_messages.verify();
    EXPECT_EQ(settingsPath(m_installed.settingsFile(), "BILDER"), moved.string() + "/");
    EXPECT_EQ(settingsPath(m_installed.settingsFile(), "DBF"), dataFolder().toStdString());
    // The parentheses are needed because the preprocessor would split the braced list at its
    // commas into further macro arguments.
    EXPECT_EQ(contentOf(moved), (FolderContent{{"a.bmp", "BM-a"}, {"b.jpg", "jpg-b"}}));
    // The moved files are gone from the old folder, while SUB remains.
    EXPECT_TRUE(contentOf(pictures.path()).empty());
    EXPECT_TRUE(fs::is_directory(pictures.path() / "SUB"));
}

TEST_F(FolderMoving, Screenshot)
{
    DDLGDATENPFADBEWEGEN dialog(nullptr, "DATEN");
    // A target is chosen first so that the picture shows both paths and the enabled button.
    m_messages.expectChooser(pathText(target()));
    dialog.PSHDATENORDNER();
    expectTextsFit(dialog);
    saveScreenshot(dialog, "ddlgdatenpfadbewegen");
}
