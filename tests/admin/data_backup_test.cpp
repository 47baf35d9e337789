/*
 * Drives the backup dialog against real folders and checks both the boxes it shows and the bytes
 * it leaves on disk. The tests queue the expected boxes, folder choices and dialogs in m_messages
 * first, then press a button, then call verify, so a new step needs its expectation placed before
 * the action. The backup environment fixes free space, clock and program folder, which makes the
 * dated folder names predictable. Station slots, record locks and injected write errors provide
 * the failures. One test exercises the station lock-out on its own, without the dialog.
 */
#include "admin/ddlgdatensicherung.h"
#include "admin/folder_copy.h"
#include "admin/program_folders.h"
#include "admin/station_lockout.h"
#include "db/base/stationslot.h"
#include "db/master/dbkunden.h"
#include "platform/dbf/env.h"
#include "platform/gui/help_viewer.h"
#include "shell/winshell.h"
#include "tools/telv_install.h"
#include "util/getsysdbf.h"
#include "util/global_store.h"

#include "data_folder_fixture.h"
#include "fault_env.h"
#include "dialog_pictures.h"

#include <sstream>

using platform::gui::MessageAnswer;
using namespace telv::test;
namespace fs = std::filesystem;

namespace {

const char* const kOtherStations =
    "Es sind mehrere Personen angemeldet die Aktion kann nur bei einer Person durchgeführt werden!";
// The straight text belongs to rdb1, the dated one to both rdb2 and rdb3; the complete backup
// differs in its folder suffix and file count.
const char* const kStraight = "Daten in den Sicherungsordner kopieren.";
const char* const kDated = "Daten in den Sicherungsordner mit Datumszeitordner kopieren.";

QString text(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The box after a backup: what was done, where to, and how many files were copied and compared.
QString done(const char* what, const fs::path& target, std::size_t files)
{
    return QStringLiteral("%1\r\n\r\nZiel: %2\r\nGesicherte und geprüfte Dateien: %3")
        .arg(QString::fromUtf8(what), text(target))
        .arg(files);
}

class DataBackup : public DataFolderFixture {
protected:
    // A small program folder for the complete backup. Its two files are the "files + 2" expected
    // there, so adding a file here changes that count.
    DataBackup()
    {
        fs::create_directory(m_program.path() / "BIN");
        writeWhole(m_program.path() / "BIN" / "telv-zezedazo", "program");
        writeWhole(m_program.path() / "BIN" / "Telv-Zezedazo.ini", "[DBF]\r\n");
    }

    // Plenty of room, 3 March 2011 at 14:05:09, the program folder BIN.
    BackupEnvironment environment(std::uint64_t freeBytes = std::uint64_t(1) << 40) const
    {
        // The clock stands still, so a dated backup goes to "03-03-2011_14-05-09" and two in a row
        // ask for the same folder. The free space is the same for whatever path is asked.
        return {[freeBytes](const QString&) { return std::optional(freeBytes); },
                [] { return QDateTime(QDate(2011, 3, 3), QTime(14, 5, 9)); }, text(m_program.path() / "BIN") + "/"};
    }

    TempDataFolder m_program;
};

} // namespace

TEST_F(DataBackup, EveryKindCopiesTheDataFolderByteForByte)
{
    StationSlot own;
    WINSHELL shell;
    // A subfolder and a hidden file that the backup must leave out. contentOf skips both as well,
    // so they need their own existence checks further down.
    fs::create_directory(data() / "SUB");
    writeWhole(data() / "SUB" / "nicht.txt", "bleibt");
    writeWhole(data() / ".versteckt", "bleibt");
    // The script runs when the menu command opens the dialog, not here; the boxes its buttons
    // cause are queued below, in the order of the presses.
    m_messages.expectDialog<DDLGDATENSICHERUNG>("dDlgDatensicherung_VO", [&](DDLGDATENSICHERUNG& d) {
        EXPECT_EQ(d.windowTitle(), "Datensicherung");
        EXPECT_EQ(d.RADIOBUTTONGROUP1(), "rdb3");
        EXPECT_EQ(d.SLEPFAD(), "");
        d.useEnvironment(environment());
        d.PSHDATENORDNER();
        EXPECT_EQ(d.SLEPFAD(), text(target()));
        d.RADIOBUTTONGROUP1("rdb1");
        d.PSHDATENSICHERUNG();
        d.PSHDATENSICHERUNG();  // the second time into the same folder asks first
        d.PSHDATENSICHERUNG();  // and leaves the old backup when told No
        d.RADIOBUTTONGROUP1("rdb2");
        d.PSHDATENSICHERUNG();
        d.RADIOBUTTONGROUP1("rdb3");
        d.PSHDATENSICHERUNG();
        d.PSHDATENSICHERUNG();  // within the same second: the date folder exists
        d.PSHOK();
    });
    // Counted before the command runs, because the expected boxes need the number in their text.
    const std::size_t files = contentOf(data()).size();
    m_messages.expectChooser(text(target()));
    m_messages.expectBox("INFO!", done(kStraight, target(), files));
    m_messages.expectBox("Hinweis!", "Zielverzeichnis " + text(target() / dataName()) + " überschreiben?", MessageAnswer::Yes);
    m_messages.expectBox("INFO!", done(kStraight, target(), files));
    // Answering No ends with the same error box as a failed copy, not silently.
    m_messages.expectBox("Hinweis!", "Zielverzeichnis " + text(target() / dataName()) + " überschreiben?", MessageAnswer::No);
    m_messages.expectBox("INFO!", "Der Kopiervorgang hatte Fehler!");
    // The dated kinds do not ask about overwriting, since each starts a date folder of its own.
    m_messages.expectBox("INFO!", done(kDated, target() / "03-03-2011_14-05-09", files));
    m_messages.expectBox("INFO!", done(kDated, target() / "03-03-2011_14-05-09_KOMPLETT", files + 2));
    // The clock has not moved, so the second complete backup meets its own folder and is refused.
    m_messages.expectBox("INFO!", "Das Datumsverzeichnis konnte nicht angelegt werden!");
    ASSERT_TRUE(shell.runCommand("MENDDLGDATENSICHERUNG"));
    m_messages.verify();

    // The folder picked in the dialog is kept in S_SLANG3 of the system table.
    EXPECT_EQ(GETSYSDBF("S_SLANG3").toText().trimmed(), text(target()));
    // Read after the last backup and compared with the first copy too, so the test also demands
    // that the backups themselves leave the data files unchanged.
    const FolderContent original = contentOf(data());
    // Guards the comparison below: two nearly empty folders would also be equal.
    ASSERT_GT(original.size(), 50u);
    for (const fs::path& copy : {target() / dataName(), target() / "03-03-2011_14-05-09" / dataName(),
                                 target() / "03-03-2011_14-05-09_KOMPLETT" / dataName()}) {
        EXPECT_TRUE(contentOf(copy) == original) << copy;
        EXPECT_FALSE(fs::exists(copy / "SUB")) << copy;
        EXPECT_FALSE(fs::exists(copy / ".versteckt")) << copy;
    }
    // Only the complete kind takes the program folder along; the plain dated backup must not
    // contain it.
    EXPECT_TRUE(contentOf(target() / "03-03-2011_14-05-09_KOMPLETT" / "BIN") == contentOf(m_program.path() / "BIN"));
    EXPECT_FALSE(fs::exists(target() / "03-03-2011_14-05-09" / "BIN"));
}

namespace {

// Every visible file below the folder, by its path relative to it.
FolderContent treeOf(const fs::path& folder)
{
    // The relative path as key keeps files of the same name in different subfolders apart. The
    // leading dot is tested on the file's own name, not on the folders above it.
    FolderContent tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            tree[fs::relative(entry.path(), folder).string()] = readWhole(entry.path());
    return tree;
}

} // namespace

TEST_F(DataBackup, TheDemoFolderIsBackedUpWithItsPicturesWhereverTheyLie)
{
    TempDataFolder demo;
    std::ostringstream errors;
    ASSERT_EQ(tools::TelvInstall(errors).run({demo.path().string(), "--demo"}), tools::TelvInstall::kOk) << errors.str();
    // The freshly installed demo folder replaces the fixture's folder as data folder, with its
    // pictures in a subfolder of it.
    SETGLOBAL("DBF", platform::runtime::Value::text(demo.withSeparator()));
    SETGLOBAL("BILDER", platform::runtime::Value::text(demo.withSeparator() + "Bilder/"));
    const FolderContent whole = treeOf(demo.path());
    const std::size_t pictures = contentOf(demo.path() / "Bilder").size();
    ASSERT_GT(pictures, 3u);
    // The whole tree must be the top level plus the pictures; files in some further subfolder
    // would make the expected count wrong.
    ASSERT_EQ(whole.size(), contentOf(demo.path()).size() + pictures);
    StationSlot own;
    DDLGDATENSICHERUNG dialog(nullptr);
    dialog.useEnvironment(environment());
    dialog.SLEPFAD(text(target()));
    dialog.RADIOBUTTONGROUP1("rdb2");
    const fs::path dated = target() / "03-03-2011_14-05-09";
    // The pictures lie inside the data folder, so the count covers them and the copy must match
    // the tree including "Bilder".
    m_messages.expectBox("INFO!", done(kDated, dated, whole.size()));
    dialog.PSHDATENSICHERUNG();
    m_messages.verify();
    EXPECT_TRUE(treeOf(dated / demo.path().filename()) == whole);

    // Pictures in a folder of their own go beside the data folder's copy.
    TempDataFolder elsewhere;
    // The demo folder keeps its tables but loses its pictures. fs::rename cannot cross file
    // systems, so both temporary folders have to lie on the same one.
    fs::rename(demo.path() / "Bilder", elsewhere.path() / "Bilder");
    // Set without a closing separator this time, so both spellings of the pictures folder are
    // covered.
    SETGLOBAL("BILDER", platform::runtime::Value::text(elsewhere.withSeparator() + "Bilder"));
    dialog.RADIOBUTTONGROUP1("rdb1");
    // The total stays the same, as the same files are now copied from two places.
    m_messages.expectBox("INFO!", done(kStraight, target(), whole.size()));
    dialog.PSHDATENSICHERUNG();
    m_messages.verify();
    EXPECT_TRUE(contentOf(target() / demo.path().filename()) == contentOf(demo.path()));
    EXPECT_TRUE(contentOf(target() / "Bilder") == contentOf(elsewhere.path() / "Bilder"));
}

TEST_F(DataBackup, TooLittleRoomAndWrongFoldersAreRefused)
{
    StationSlot own;
    // Room is reckoned in units of 1000 bytes, rounded down, and must exceed the data by more than
    // 1000 units. With 2,345,678 bytes of data the size is 2345: 3,345,999 free bytes give 3345
    // units and are refused, 3,346,000 give 3346 and are enough.
    const std::uint64_t size = FolderCopy::plainFilesSize(data()) / 1000;
    ASSERT_TRUE(PUTSYSDBF("S_SLANG3", QStringLiteral("C:\\SICHERUNG\\")));  // chosen on Windows
    DDLGDATENSICHERUNG dialog(nullptr);
    // The stored Windows path is shown without its drive letter and with forward slashes.
    EXPECT_EQ(dialog.SLEPFAD(), "/SICHERUNG/");
    dialog.RADIOBUTTONGROUP1("rdb1");
    // The missing folder comes with 0 free bytes and still yields the path message, so the folder
    // has to be checked before the room. The successful case stands last because it leaves a
    // backup in the target.
    struct Case {
        fs::path folder;
        std::uint64_t free;  // bytes
        QString message;
    } const cases[] = {
        {target(), (size + 1000) * 1000 + 999, "Nicht genügend Speicher auf Sicherungsträger frei!"},
        {target() / "fehlt", 0, "Pfade stimmen nicht!"},
        {data().parent_path(), std::uint64_t(1) << 40, "Pfade stimmen nicht!"},  // the copy would be the data folder
        {fs::path(), std::uint64_t(1) << 40, "Pfade stimmen nicht!"},
        {target(), (size + 1001) * 1000, done(kStraight, target(), contentOf(data()).size())},
    };
    for (const Case& c : cases) {
        dialog.useEnvironment(environment(c.free));
        dialog.SLEPFAD(text(c.folder));
        m_messages.expectBox("INFO!", c.message);
        dialog.PSHDATENSICHERUNG();
        m_messages.verify();
    }

    // A backup folder that is itself a data folder: overwriting it needs only the reserve.
    TempDataFolder old;
    // These three names, even as empty files, make the dialog treat the folder as an old backup.
    for (const char* file : {"SYSDBF.DBF", "SYSDRUCK.DBF", "USER.dbf"})
        writeWhole(old.path() / file, "");
    dialog.SLEPFAD(text(old.path()));
    // 1001 units free: one more than the reserve, but too little for data plus reserve. After No
    // the full need counts and the backup is refused; after Yes the same room suffices.
    dialog.useEnvironment(environment(1001 * 1000));
    m_messages.expectBox("ÜBERSCHREIBEN!", "Möchten Sie die Altsicherung überschreiben?", MessageAnswer::No);
    m_messages.expectBox("INFO!", "Nicht genügend Speicher auf Sicherungsträger frei!");
    dialog.PSHDATENSICHERUNG();
    m_messages.expectBox("ÜBERSCHREIBEN!", "Möchten Sie die Altsicherung überschreiben?", MessageAnswer::Yes);
    m_messages.expectBox("INFO!", done(kStraight, old.path(), contentOf(data()).size()));
    dialog.PSHDATENSICHERUNG();
    m_messages.verify();
    // Even after Yes the copy goes into a subfolder named after the data folder, not over the
    // three files.
    EXPECT_TRUE(contentOf(old.path() / dataName()) == contentOf(data()));
}

TEST_F(DataBackup, OtherStationsAreKeptOutAndATableInUseIsNotCopiedHalfWritten)
{
    StationSlot own;
    {
        // The second slot lives until the end of this block; afterwards the station is alone again
        // and the copy below can start.
        StationSlot other;
        SETGLOBAL("ANMELDUNG", platform::runtime::Value::number(own.number()));  // this station's, not the other's
        WINSHELL shell;
        // The check is made twice: the menu command refuses to open the dialog, and the button
        // refuses again in a dialog that is already open.
        m_messages.expectBox("Hinweis", kOtherStations);
        ASSERT_TRUE(shell.runCommand("MENDDLGDATENSICHERUNG"));
        DDLGDATENSICHERUNG dialog(nullptr);  // opened before the other station came
        m_messages.expectBox("Hinweis", kOtherStations);
        dialog.PSHDATENSICHERUNG();
        m_messages.verify();
    }

    dbkunden editing;  // a window is writing a customer
    // The record lock must be held while the button is pressed, as it is what makes the copy of
    // the customer table fail.
    ASSERT_TRUE(editing.GoTop() && editing.RLOCK());
    DDLGDATENSICHERUNG dialog(nullptr);
    dialog.useEnvironment(environment());
    dialog.SLEPFAD(text(target()));
    // The index file is reported together with its table, so the backup holds no index without the
    // table it belongs to.
    m_messages.expectBox("ACHTUNG!", "Es ist ein Kopierfehler aufgetreten. Bitte prüfen Sie den Speicherplatz auf dem "
                                     "Ziellaufwerk!\r\nNicht kopiert: Kunden.dbf, Kunden.cdx");
    m_messages.expectBox("INFO!", "Der Kopiervorgang hatte Fehler!");
    dialog.PSHDATENSICHERUNG();  // complete backup: the program folder is not copied after the failure
    m_messages.verify();
    const fs::path copy = target() / "03-03-2011_14-05-09_KOMPLETT";
    EXPECT_FALSE(fs::exists(copy / dataName() / "Kunden.dbf"));
    // Exactly the two customer files are missing; the failure does not stop the remaining data
    // files from being copied.
    EXPECT_EQ(contentOf(copy / dataName()).size() + 2, contentOf(data()).size());
    EXPECT_FALSE(fs::exists(copy / "BIN"));
    editing.UNlock();
    editing.Close();
}

TEST_F(DataBackup, AFailedCopyLeavesTheOlderBackupWhole)
{
    StationSlot own;
    DDLGDATENSICHERUNG dialog(nullptr);
    dialog.useEnvironment(environment());
    dialog.RADIOBUTTONGROUP1("rdb1");
    dialog.SLEPFAD(text(target()));
    m_messages.expectBox("INFO!", done(kStraight, target(), contentOf(data()).size()));
    dialog.PSHDATENSICHERUNG();
    // Taken from the backup and not from the data folder, since the data changes next.
    const FolderContent older = contentOf(target() / dataName());

    // Without this new customer the old and the new backup would be equal, and a wrongly replaced
    // file would go unnoticed.
    dbkunden customers;  // the data change after the first backup
    ASSERT_TRUE(customers.append());
    customers.FIELDPUT("K_NACHNAME", QStringLiteral("Neu"));
    ASSERT_TRUE(customers.Commit());
    customers.UNlock();
    customers.Close();
    // Declared before the scope that installs it, so it is destroyed after that scope has ended.
    telv::test::FaultEnv disk;
    const platform::dbf::DefaultEnvScope diskInPlace(disk);
    disk.inject(telv::test::FaultEnv::Step::Write, 1, telv::test::FaultEnv::Action::FailOnwards);  // every write of the copy fails
    m_messages.expectBox("Hinweis!", "Zielverzeichnis " + text(target() / dataName()) + " überschreiben?", MessageAnswer::Yes);
    m_messages.expectBoxBeginning("ACHTUNG!", "Es ist ein Kopierfehler aufgetreten.");
    m_messages.expectBox("INFO!", "Der Kopiervorgang hatte Fehler!");
    dialog.PSHDATENSICHERUNG();
    // The injected error is removed before the results are read and the fixture cleans up.
    disk.clear();
    m_messages.verify();
    EXPECT_TRUE(contentOf(target() / dataName()) == older);
    // Files ending in ".kopie~" must not remain beside the old backup after the failure.
    for (const auto& entry : fs::directory_iterator(target() / dataName()))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".kopie~")) << entry.path();
}

TEST(StationLockoutTest, HoldsEverySlotButTheOwnForItsLifeAndGivesThemBack)
{
    // Three slots are enough to show each state: own, one other, and one left over that a refused
    // lock-out must give back.
    InstalledDataFolder installed(3);
    SETGLOBAL("DBF", platform::runtime::Value::text(installed.data().withSeparator()));
    {
        StationSlot own;
        {
            const StationLockout lockout(own.number());
            EXPECT_TRUE(lockout.held());
            // While the lock-out lives, a newcomer finds no free slot.
            StationSlot late;
            EXPECT_FALSE(late.taken());
        }
        // The lock-out ended with its block, so a slot can be taken again. That other station then
        // makes the next lock-out fail.
        StationSlot other;
        EXPECT_TRUE(other.taken());
        const StationLockout refused(own.number());
        EXPECT_FALSE(refused.held());
        StationSlot third;  // the refused lock-out gave back what it had locked
        EXPECT_TRUE(third.taken());
    }
    // Once the stations are gone, a lock-out under number 0 succeeds as well.
    const StationLockout afterTheLoop(0);
    EXPECT_TRUE(afterTheLoop.held());
    // A plain TEST has no fixture destructor to clear the global values, so it is done here.
    AXITGLOBAL();
}

// One test: the help folder lies beside the test program, where a parallel test would see it.
TEST_F(DataBackup, HelpButtonOpensItsTopicPage)
{
    const fs::path help = fs::path(programFolder()) / "hilfe";
    fs::create_directory(help);
    // The page name matches the topic the help button asks for; the viewer must then show exactly
    // this file.
    writeWhole(help / "Datensicherung.html", "<html></html>");
    DDLGDATENSICHERUNG dialog(nullptr);
    dialog.PSHHILFE();
    ASSERT_NE(platform::gui::HelpViewer::of(&dialog), nullptr);
    EXPECT_EQ(platform::gui::HelpViewer::of(&dialog)->page(), text(help / "Datensicherung.html"));
    m_messages.verify();
    fs::remove_all(help);
}

TEST_F(DataBackup, Screenshot)
{
    DDLGDATENSICHERUNG dialog(nullptr);
    // A real path is filled in so that the picture shows the dialog as it looks in use.
    dialog.SLEPFAD(text(target()));
    expectTextsFit(dialog);
    saveScreenshot(dialog, "ddlgdatensicherung");
}
