// The takeover dialog: finding the old folder and its data version, the suggestions of the settings
// file, the exceptions, and the takeover it starts.
#include "takeover_fixture.h"

#include "update/ddlgtelv_update_altver.h"
#include "update/takeover_tables.h"
#include "update/telv_update.h"

#include "admin/programminfo.h"
#include "db/base/dbsys.h"
#include "db/database/database.h"
#include "dialog_pictures.h"
#include "fault_env.h"
#include "shell/app.h"
#include "shell/maintenance.h"
#include "shell/winshell.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "tools/telv_install.h"
#include "util/global_store.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace telv::test;
using platform::gui::MessageAnswer;

namespace {

// Points XDG_DATA_HOME at a temporary folder for the life of each test and puts the caller's value
// back afterwards, so that data written below it stays out of the real user's folder and out of
// the next test. The base fixture is built first, so its installation still runs under the
// previous setting.
class TakeoverDialog : public TakeoverFixture {
protected:
    TakeoverDialog()
    {
        const char* previous = std::getenv("XDG_DATA_HOME");
        // Copied into a string at once, because the pointer from getenv may become invalid with
        // the setenv below. An unset variable is kept as nullopt, apart from one that is set but
        // empty, so the destructor can unset it again.
        m_previousData = previous ? std::optional<std::string>(previous) : std::nullopt;
        setenv("XDG_DATA_HOME", m_userData.path().c_str(), 1);
    }
    ~TakeoverDialog() override
    {
        if (m_previousData)
            setenv("XDG_DATA_HOME", m_previousData->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    void writeSettings(const std::string& update)
    {
        // The [DBF] section is written every time, so the settings keep naming the current data
        // folder whatever the test adds. The argument is a whole section with its header and CRLF
        // line ends.
        m_installed.writeSettings("[DBF]\r\nPATH=" + currentFolder() + "\r\n" + update);
    }
    // Puts the version into S_LEER10 of the first settings record, over the 04.03.02 the fixture
    // wrote. An ASSERT in here ends only this helper; the calling test goes on with its failure
    // recorded.
    void setOldVersion(const std::string& version)
    {
        platform::dbf::OpenOptions options;
        options.exclusive = true;
        auto settings = platform::dbf::Table::open((old() / "sysdbf.dbf").string(), options);
        ASSERT_TRUE(settings && (*settings)->goTop().ok() && (*settings)->putText("S_LEER10", version).ok()
                    && (*settings)->commit().ok());
    }
    static bool okEnabled(DDLGTELV_UPDATE_ALTVER& dialog)
    {
        return dialog.findChild<QPushButton*>("PSHOK")->isEnabled();
    }
    static QString shownVersion(DDLGTELV_UPDATE_ALTVER& dialog)
    {
        return dialog.findChild<QLabel*>("SLEALTVERDBF")->text();
    }
    // The first start on the new folder makes its first user.
    void expectFirstUser()
    {
        // Must be called before the start it belongs to, because the handler runs while that start
        // shows the dialog. Both password fields get the same text, and the click on OK leads to
        // the box expected below.
        m_messages.expectDialog("dDlgUserErtst_VO", [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("SLEUSER")->setText("chef");
            dialog.findChild<QLineEdit*>("SLEPW")->setText("geheim");
            dialog.findChild<QLineEdit*>("SLEPW1")->setText("geheim");
            dialog.findChild<QPushButton*>("PSHOK")->click();
        });
        m_messages.expectBox("WICHTIG!", "   Eingabe war erfolgreich. \r\nBitte User und Passwort merken.");
    }

    TempDataFolder m_userData;
    std::optional<std::string> m_previousData;
};

} // namespace

TEST_F(TakeoverDialog, InfoFileOfThisInstallationIsErasedAndNothingIsFound)
{
    ASSERT_TRUE(PUT_PROGRAMMINFO());
    // Constructing the dialog is all that happens between writing the info file and finding it
    // gone, so the constructor does the erasing.
    DDLGTELV_UPDATE_ALTVER dialog(nullptr);
    EXPECT_FALSE(IS_PROGRAMMINFO());
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_EQ(dialog.SLEPFAD(), QString());
    // The defaults on which the other tests rely: reports and print definitions of the new
    // installation are kept, its graphics are not. A test that wants the old print definitions has
    // to switch the second one off.
    EXPECT_TRUE(dialog.CHB_KEINE_AENDERUNG_NEUE_REP());
    EXPECT_TRUE(dialog.CHB_KEINE_AENDERUNG_NEUE_PRN_DBF());
    EXPECT_FALSE(dialog.CHB_KEINE_AENDERUNG_NEUE_GRAFIK());
}

TEST_F(TakeoverDialog, ChosenFolderWithUnknownVersionIsRefusedKnownOneAccepted)
{
    DDLGTELV_UPDATE_ALTVER dialog(nullptr);
    // The version is changed between two choices in the same dialog, which shows that each choice
    // reads the settings table anew and that a refusal does not block a later valid folder.
    setOldVersion("2.5A7");
    m_messages.expectChooser(QString::fromStdString(old().string()));
    m_messages.expectBox(QStringLiteral("HINWEIS!"), QStringLiteral("2.5A7: Diese Version gibt es nicht!"));
    dialog.PSHDATENORDNER();
    EXPECT_FALSE(okEnabled(dialog));
    setOldVersion("3.1B3");
    m_messages.expectChooser(QString::fromStdString(old().string()));
    dialog.PSHDATENORDNER();
    EXPECT_TRUE(okEnabled(dialog));
    // The version is shown with its first part filled up to two digits: 3.1B3 becomes 03.1B3.
    EXPECT_EQ(shownVersion(dialog), QStringLiteral("03.1B3"));
    EXPECT_EQ(dialog.SLEPFAD(), QString::fromStdString(oldFolder()));
    // The chosen folder holds only data, no program beside it, so there is no old program folder
    // to report.
    EXPECT_EQ(dialog.oldProgramFolder(), QString());
}

TEST_F(TakeoverDialog, SuggestionsOfTheSettingsFile)
{
    // Entry numbers are padded to two places, hence the blank in "V 9". The entries start at the
    // colon because the drive letter is put in front by the dialog.
    writeSettings("[UPDATE]\r\nUP_ANZ=2\r\nV 9=:\\PROGRAMME\\RECHNUNG\\BIN\\\r\nV10=:\\ANDERES\\\r\nV11=:\\rechnung\\alt\r\n");
    DDLGTELV_UPDATE_ALTVER dialog(nullptr);
    // Two entries times the five drives C to G give ten suggestions, grouped by entry. V10 yields
    // none. Paths are put into capitals, and V11, which lacks a closing separator, gets a slash.
    const QStringList expected{"C:\\PROGRAMME\\RECHNUNG\\BIN\\", "D:\\PROGRAMME\\RECHNUNG\\BIN\\",
                               "E:\\PROGRAMME\\RECHNUNG\\BIN\\", "F:\\PROGRAMME\\RECHNUNG\\BIN\\",
                               "G:\\PROGRAMME\\RECHNUNG\\BIN\\", "C:\\RECHNUNG\\ALT/",
                               "D:\\RECHNUNG\\ALT/", "E:\\RECHNUNG\\ALT/", "F:\\RECHNUNG\\ALT/", "G:\\RECHNUNG\\ALT/"};
    EXPECT_EQ(dialog._VORGABEVERZEICHNISSE(), expected);
    // A count of 0 suppresses the V 9 line although it is there. The same dialog object sees the
    // change, so the method reads the settings file on every call.
    writeSettings("[UPDATE]\r\nUP_ANZ=0\r\nV 9=:\\RECHNUNG\\\r\n");
    EXPECT_TRUE(dialog._VORGABEVERZEICHNISSE().isEmpty());
}

TEST_F(TakeoverDialog, ProgramFolderLeadsToTheDataFolderBesideItAndItsProgramIsRenamed)
{
    // The old installation: BIN with the program and its settings file, DATEN beside it.
    const auto root = old() / "inst";
    std::filesystem::create_directories(root / "BIN");
    std::filesystem::create_directories(root / "DATEN");
    // Moves the fixture's tables and pictures into DATEN. The check for regular files leaves out
    // the new "inst" folder, which lies in the folder being walked.
    for (const auto& entry : std::filesystem::directory_iterator(old()))
        if (entry.is_regular_file())
            std::filesystem::rename(entry.path(), root / "DATEN" / entry.path().filename());
    // The path is relative to BIN, uses backslashes and writes "daten" in small letters, while the
    // folder is called DATEN. The dialog has to resolve all three to find it on a case-sensitive
    // file system.
    std::ofstream(root / "BIN" / "Telv-Zezedazo.ini") << "[DBF]\r\nPATH=..\\daten\\\r\n";
    std::ofstream(root / "BIN" / "Telv_Zezedazo.EXE") << "alt";
    // The old customers and articles lack fields of the current structure, so the commands must be
    // in the current folder before PSHOK starts the takeover.
    writeCommands(structureCommands());
    DDLGTELV_UPDATE_ALTVER dialog(nullptr);
    m_messages.expectChooser(QString::fromStdString((root / "BIN").string()));
    dialog.PSHDATENORDNER();
    ASSERT_TRUE(okEnabled(dialog));
    EXPECT_EQ(dialog.oldDataFolder(), QString::fromStdString((root / "DATEN").string()) + QLatin1Char('/'));
    EXPECT_EQ(dialog.oldProgramFolder(), QString::fromStdString((root / "BIN").string()) + QLatin1Char('/'));
    expectTextsFit(dialog);
    saveScreenshot(dialog, "takeover_dialog");
    m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), QStringLiteral("Die Übernahme der Alt-Daten wurde erfolgreich durchgeführt!"));
    dialog.PSHOK();
    // The old program gets its data version into its name, without the dots: 04.03.02 becomes
    // 040302.
    EXPECT_TRUE(std::filesystem::exists(root / "BIN" / "Telv_Zezedazo_040302.exe"));
    EXPECT_TRUE(std::filesystem::exists(root / "DATEN" / "Datenübernahme.erfolgreich"));
    // 299 rows: the fixture makes 300 customers and marks the eighth as deleted.
    EXPECT_EQ(readRows(*platform::dbf::FileFinder::find((current() / "kunden.dbf").string())).size(), std::size_t(kRecords - 1));
    // The picture comes across because keeping the new graphics is off by default.
    EXPECT_TRUE(std::filesystem::exists(current() / "Bild.bmp"));
    EXPECT_EQ(readRows(current() / "SysDruck.DBF").size() > 0, true) << "the print definitions stay the new ones";
}

TEST_F(TakeoverDialog, MarkerQuestionAnsweredNoAndOtherStationsRefuse)
{
    // An empty file is enough: its name alone marks the old folder as already taken over.
    std::ofstream(old() / "Datenübernahme.erfolgreich");
    // Taken before the dialog exists, so the comparisons below also cover whatever its constructor
    // and the choice of folder do to the current data folder.
    const Snapshot before = snapshotOf(current());
    DDLGTELV_UPDATE_ALTVER dialog(nullptr);
    m_messages.expectChooser(QString::fromStdString(old().string()));
    dialog.PSHDATENORDNER();
    const QString question = QStringLiteral("Eine Datenübernahme wurde in der Vergangenheit mal durchgeführt. Ihre Daten "
                                            "werden alle überschrieben!\r\n\r\nMöchten Sie dennoch eine Datenübernahme durchführen ?");
    m_messages.expectBox(QStringLiteral("Achtung Sicherheitshinweis!"), question, MessageAnswer::No);
    dialog.PSHOK();
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(snapshotOf(current()), before);

    // Another station holds its slot: the takeover is refused and changes nothing.
    dbSYS other;
    // The record lock on the first slot stands for a second station at work. The object has to
    // live until the end of the test, or the lock would be gone before PSHOK looks for it.
    ASSERT_TRUE(other.GoTop() && other.RLOCK());
    // The same dialog is used again after the No and still knows its folder. This time the
    // question is answered Yes, so that the run gets as far as the check for other stations.
    m_messages.expectBox(QStringLiteral("Achtung Sicherheitshinweis!"), question, MessageAnswer::Yes);
    m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), QStringLiteral("Es sind mehrere Personen angemeldet"));
    dialog.PSHOK();
    EXPECT_EQ(snapshotOf(current()), before);
    EXPECT_FALSE(std::filesystem::exists(current() / "Bild.bmp"));
}

TEST_F(TakeoverDialog, MainWindowAsksForTheTakeoverWhichRunsAfterItClosed)
{
    writeCommands(structureCommands());
    // The routine is only registered here; the application calls it from finish(). The registry is
    // shared by the whole process, which is why it is emptied again after the inner block.
    MaintenanceRoutines::standard().setTakeover(runTakeover);
    {
        expectFirstUser();
        APP app;
        ASSERT_TRUE(app.prepare());
        m_messages.expectBox("INFO!", "Das Programm wird nach dem Datenupdate verlassen!");
        ASSERT_TRUE(app.shell()->runCommand("MENUEBERNAHME"));
        // Checked before the takeover dialog is expected, which pins the order: the menu command
        // only announces the closing, and nothing is taken over while the main window is up.
        m_messages.verify();
        m_messages.expectDialog<DDLGTELV_UPDATE_ALTVER>("dDlgTELV_Update_AltVer_VO", [&](DDLGTELV_UPDATE_ALTVER& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Übernahme der Altdaten ..."));
            d.PSHDATENORDNER();
            d.PSHOK();
        });
        // Registered after the dialog but used inside it: the handler's PSHDATENORDNER asks for
        // the folder, and its PSHOK leads to the closing box.
        m_messages.expectChooser(QString::fromStdString(old().string()));
        m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), QStringLiteral("Die Übernahme der Alt-Daten wurde erfolgreich durchgeführt!"));
        app.finish();
        m_messages.verify();
    }
    MaintenanceRoutines::standard().setTakeover({});
    EXPECT_EQ(readRows(*platform::dbf::FileFinder::find((current() / "kunden.dbf").string())).size(), std::size_t(kRecords - 1));
}

namespace {

// Counts the changes until the first table is put in place of the current one.
class SwapCounter : public FaultEnv {
public:
    // Recognises the swap by its names: alt_kunden.dbf to kunden.dbf counts, while a rename to an
    // alt_ name does not. The number of changes is noted before the base class carries out the
    // rename, and only for the first swap.
    platform::Status rename(const std::string& from, const std::string& to) override
    {
        const auto isAlt = [](const std::string& path) { return std::filesystem::path(path).filename().string().starts_with("alt_"); };
        if (firstSwap < 0 && isAlt(from) && !isAlt(to))
            firstSwap = count(Step::Change);
        return FaultEnv::rename(from, to);
    }
    // Stays -1 as long as no table has been put in place.
    int firstSwap = -1;
};

} // namespace

// A crash in the middle of the takeover leaves some tables taken over and others set aside: the
// next start puts the folder back before it opens any table, and says so.
TEST_F(TakeoverDialog, TheStartAfterATakeoverKilledMidwayPutsTheFolderBackAndSaysSo)
{
    writeCommands(structureCommands());
    const std::vector<std::string> tables = tableList();
    const auto rowsOf = [this](const char* table) {
        return readRows(*platform::dbf::FileFinder::find((current() / table).string()));
    };
    const std::vector<Row> customers = rowsOf("kunden.dbf");
    const std::vector<Row> articles = rowsOf("miet_art.dbf");
    // Builds a new owner and a new update object for each call, so the trial run and the run in
    // the child start from the same state.
    const auto run = [&] {
        UpdateOwner owner;
        TELV_UPDATE update(owner, commands(), oldFolder(), "04.03.02", "", currentFolder());
        return takeOverOldData(update, platform::runtime::Value::array({}), tables);
    };
    int swap = -1;
    {
        // A trial run without a fault finds the number of the change at which the swapping begins.
        // Both folders are restored afterwards, so that the child repeats the same sequence and
        // the number still holds; for the old folder this also removes the success marker.
        const Snapshot before = snapshotOf(current());
        const Snapshot oldBefore = snapshotOf(old());
        SwapCounter counter;
        platform::dbf::DefaultEnvScope inPlace(counter);
        m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), QStringLiteral("Die Übernahme der Alt-Daten wurde erfolgreich"));
        ASSERT_TRUE(run());
        swap = counter.firstSwap;
        restore(current(), before);
        restore(old(), oldBefore);
    }
    // Without a swap the value would be -1, and the kill below would come at change 9, a point
    // that says nothing about a half-finished takeover.
    ASSERT_GT(swap, 0);
    // The kill ends the whole process, so the takeover runs in a child and the test survives to
    // look at the folder.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FaultEnv env;
        platform::dbf::DefaultEnvScope inPlace(env);
        // Ten changes past the first swap: if the swapping starts after 40 changes, the child dies
        // at the fiftieth.
        env.inject(FaultEnv::Step::Change, swap + 10, FaultEnv::Action::Kill);
        run();
        // Reached only if the kill did not strike. _exit keeps the child from running destructors
        // on the shared folders or going on with the remaining tests, and WIFSIGNALED below then
        // fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Proves that the kill came late enough. With the customers still unchanged, the comparison at
    // the end would pass even if nothing had been put back.
    ASSERT_FALSE(rowsOf("kunden.dbf") == customers) << "the customers were taken over before the kill";

    MaintenanceRoutines::standard().setTakeoverRecovery(recoverTakeover);
    m_messages.expectBox(QStringLiteral("Hinweis"), QStringLiteral("Die Übernahme der Alt-Daten wurde unterbrochen, bevor sie "
                                                                   "fertig war.\r\nDer Datenordner wurde in den Stand vor der "
                                                                   "Übernahme zurückgesetzt.\r\n\r\nBitte wiederholen Sie die "
                                                                   "Datenübernahme!"));
    // The restored folder has no user yet, so the start goes on to the first-user dialog after its
    // message.
    expectFirstUser();
    {
        APP app;
        EXPECT_TRUE(app.prepare());
        m_messages.verify();
    }
    MaintenanceRoutines::standard().setTakeoverRecovery({});
    // The files set aside for the recovery have to be gone too, once the folder is back in its
    // former state.
    for (const auto& entry : std::filesystem::directory_iterator(current()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".vor-uebernahme.")) << entry.path();
    EXPECT_TRUE(rowsOf("kunden.dbf") == customers);
    EXPECT_TRUE(rowsOf("miet_art.dbf") == articles);
}

TEST_F(TakeoverDialog, TheCurrentDataFolderAndItsSubfoldersAreRefused)
{
    const auto inside = current() / "ALT";
    std::filesystem::create_directory(inside);
    const auto settings = platform::dbf::FileFinder::find((old() / "sysdbf.dbf").string());
    // With a settings table of the old installation inside, the subfolder carries a valid version,
    // so it can be refused only for where it lies.
    std::filesystem::copy_file(*settings, inside / "SYSDBF.DBF");
    DDLGTELV_UPDATE_ALTVER dialog(nullptr);
    // The third path leads through ALT and back to the current folder, so a plain comparison of
    // path texts would not recognise it.
    for (const std::filesystem::path& folder : {current(), inside, current() / "ALT" / ".." / "."}) {
        // The message names the folder as it was chosen, dots included, with a slash added.
        const QString shown = QString::fromStdString(folder.string()) + QLatin1Char('/');
        m_messages.expectChooser(QString::fromStdString(folder.string()));
        m_messages.expectBox(QStringLiteral("HINWEIS!"),
                             QStringLiteral("Der Ordner %1 ist der aktuelle Datenordner oder liegt darin.\r\n"
                                            "Bitte wählen Sie den Datenordner der alten Version.")
                                 .arg(shown));
        dialog.PSHDATENORDNER();
        // Verified in each round, so that a box missing for one folder is reported there and not
        // mixed up with the next one.
        m_messages.verify();
        EXPECT_FALSE(okEnabled(dialog)) << folder;
        EXPECT_EQ(dialog.oldDataFolder(), QString()) << folder;
    }
}

namespace {

// The tables that stay the new installation's own: its update commands and database list, its
// station slots, and the reserved password table that no operation opens.
bool newVersionsOwn(const db::TableSchema& schema)
{
    for (const char* table : {"TELV_UPDATE", "TELV_DATENBANKEN", "SYS", "PW"})
        if (schema.table == table)
            return true;
    return false;
}

// The file of a table class, as it opens it or, without a class, as the table check makes it.
std::string fileOf(const db::TableSchema& schema)
{
    return schema.fileName.empty() ? schema.createName : schema.fileName;
}

// A folder the installer filled with its demo data, as the old installation.
class DemoTakeover : public TakeoverDialog {
protected:
    DemoTakeover()
    {
        std::ostringstream errors;
        tools::TelvInstall install(errors);
        EXPECT_EQ(install.run({m_demo.path().string(), "--demo"}), tools::TelvInstall::kOk) << errors.str();
        // The second installation has changed the global folder again; the takeover needs it to
        // name the current one.
        SETGLOBAL("DBF", platform::runtime::Value::text(currentFolder()));
    }

    TempDataFolder m_demo;
};

} // namespace

// Every table class's file, not the database list, says which tables there are.
TEST_F(TakeoverDialog, EveryTableOfTheSystemIsInTheTakeoverList)
{
    const std::vector<std::string> list = takeoverTables(currentFolder(), false);
    for (const db::TableSchema* schema : db::allTables()) {
        const std::string file = QString::fromStdString(fileOf(*schema)).toLower().toStdString();
        // Compares two truth values that must differ: a table is either in the list or one of the
        // new version's own. Being in both or in neither fails. For kunden.dbf this is true
        // against false, for SYS false against true.
        EXPECT_NE(std::find(list.begin(), list.end(), file) != list.end(), newVersionsOwn(*schema)) << file;
    }
    const std::vector<std::string> keeping = takeoverTables(currentFolder(), true);
    EXPECT_EQ(std::find(keeping.begin(), keeping.end(), "sysdruck.dbf"), keeping.end());
    // Keeping the print definitions takes exactly one table out of the list, the sysdruck.dbf
    // looked for above.
    EXPECT_EQ(keeping.size() + 1, list.size());
}

TEST_F(DemoTakeover, EveryTableHoldsTheOldRecordsAfterwards)
{
    const Snapshot before = snapshotOf(current());
    DDLGTELV_UPDATE_ALTVER dialog(nullptr);
    m_messages.expectChooser(QString::fromStdString(m_demo.path().string()));
    dialog.PSHDATENORDNER();
    ASSERT_TRUE(okEnabled(dialog));
    // Switched off so that SysDruck is taken over as well; the loop below expects the old rows in
    // it too.
    dialog.CHB_KEINE_AENDERUNG_NEUE_PRN_DBF(false);
    m_messages.expectBoxBeginning(QStringLiteral("Hinweis"),
                                  QStringLiteral("Die Übernahme der Alt-Daten wurde erfolgreich durchgeführt!"));
    dialog.PSHOK();
    m_messages.verify();

    const Snapshot after = snapshotOf(current());
    int compared = 0;
    for (const db::TableSchema* schema : db::allTables()) {
        const std::string file = fileOf(*schema);
        const auto old = platform::dbf::FileFinder::find((m_demo.path() / file).string());
        const auto now = platform::dbf::FileFinder::find((current() / file).string());
        if (newVersionsOwn(*schema)) {
            const std::string name = now ? std::filesystem::path(*now).filename().string() : file;
            // These tables are compared byte by byte under the name found on disk. One that is
            // missing both before and after compares as two empty texts and passes.
            EXPECT_EQ(before.count(name) ? before.at(name) : "", after.count(name) ? after.at(name) : "") << file;
            continue;
        }
        // A table has to exist on both sides or on neither; one that only appeared or only
        // vanished is an error.
        ASSERT_EQ(old.has_value(), now.has_value()) << file;
        if (!old)
            continue;
        const std::vector<Row> oldRows = readRows(*old);
        const std::vector<Row> newRows = readRows(*now);
        EXPECT_EQ(newRows.size(), oldRows.size()) << file;
        EXPECT_TRUE(newRows == oldRows) << file;
        ++compared;
    }
    // Guards against a loop that skips nearly everything and so proves nothing.
    EXPECT_GE(compared, 24);
    // Two empty tables would also compare as equal, so one table is checked to hold rows at all.
    EXPECT_FALSE(readRows(*platform::dbf::FileFinder::find((current() / "RECHVERW.DBF").string())).empty());
}
