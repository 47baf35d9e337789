// The update interpreter: the command check, the selection of the commands by version and running
// number, and whole takeovers of an older installation, also with a failure at each step.
#include "takeover_fixture.h"

#include "fault_env.h"
#include "stress_size.h"

#include "update/telv_update.h"

#include "db/base/dbfpruef.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table_check.h"
#include "shell/app.h"
#include "shell/winshell.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace telv::test;
using platform::runtime::Value;

namespace {

// The complete text of the closing box after a takeover that failed and was undone. The failure
// sweep compares it for equality, because its scripted expectation matches only the words that
// success and failure have in common.
const QString kFirstFailure = QStringLiteral("Die Übernahme der Alt-Daten ist fehlgeschlagen!\r\n\r\n"
                                             "Bitte wiederholen Sie die Datenübernahme!");

// Keeps the captions the interpreter sends to its owner, in the order they arrive, so that a test
// can read the progress of the steps afterwards.
class RecordingOwner : public UpdateOwner {
public:
    void PGBCAPTION(const QString& caption) override
    {
        // Empty captions are dropped, so the list holds step texts alone and can be compared as a
        // whole.
        if (!caption.isEmpty())
            captions << caption;
    }
    QStringList captions;
};

// Builds the nested form the takeover gets its exclusions in: an outer array with one
// single-element array per mask, like {{"*.CDX"},{"*.DBF"},...}. A file such as bild.BMP fits no
// mask, and the full takeover test relies on that to see the old picture arrive.
Value exclusions()
{
    Value::Array masks;
    for (const char* mask : {"*.CDX", "*.DBF", "*.fpt", "*.LOG", "*.TXT", "*.erfolgreich", "*.RPT"})
        masks.push_back(Value::array({Value::text(mask)}));
    return Value::array(std::move(masks));
}

// Whether the folder's takeover tables pass the table check.
void expectTablesSound(const std::filesystem::path& folder)
{
    // The ending is compared without regard to case, since the folders mix names like Kunden.dbf
    // and *.DBF. Each table is reported by name and the loop goes on, so one run shows all the
    // unsound ones. Buch_STA.DBF is passed over under exactly this spelling.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && QString::fromStdString(name).endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive)
            && name != "Buch_STA.DBF") {
            const platform::Status checked = platform::dbf::TableCheck::run(entry.path().string());
            EXPECT_TRUE(checked.ok()) << name << ": " << (checked ? "" : platform::describe(checked.error()));
        }
    }
}

} // namespace

// Each command writes "x" into a column of its own, so the one record shows afterwards which
// commands ran. For data of version 04.03.02 the command of 05.01.01 runs, while the one of the
// same version and the one without a version but with number 7 do not. Numbers 0 and -1 run
// whatever their version: one has none, the other an older one.
TEST_F(TakeoverFixture, CommandsRunByVersionAndRunningNumber)
{
    // Column A starts as "-" and the others start blank, so the "x" expected in A also shows that
    // existing content is overwritten.
    makeTable(current() / "marken.dbf", {{"A", 'C', 1}, {"B", 'C', 1}, {"C", 'C', 1}, {"D", 'C', 1}, {"E", 'C', 1}},
              {{{"A", "-"}}});
    writeCommands({
        {5, "05.01.01", "SET_FLD", "marken.dbf", R"({{"A","x","<egal was drin ist>"}})", ""},
        {6, "04.03.02", "SET_FLD", "marken.dbf", R"({{"B","x","<egal was drin ist>"}})", ""},
        {7, "", "SET_FLD", "marken.dbf", R"({{"C","x","<egal was drin ist>"}})", ""},
        {0, "", "SET_FLD", "marken.dbf", R"({{"D","x","<egal was drin ist>"}})", ""},
        {-1, "01.00.00", "SET_FLD", "marken.dbf", R"({{"E","x","<egal was drin ist>"}})", ""},
    });
    RecordingOwner owner;
    TELV_UPDATE update(owner, commands(), oldFolder(), "04.03.02", "", currentFolder());
    // The expectation is registered before the call, because the box appears while UPDATE is still
    // running.
    m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), kTakeoverSucceeded);
    ASSERT_TRUE(update.UPDATE({}));
    const Row marks = readRows(current() / "marken.dbf").at(0);
    EXPECT_EQ(marks, (Row{{"A", "x"}, {"B", ""}, {"C", ""}, {"D", "x"}, {"E", "x"}}));
    // The total of 5 includes the two commands that were skipped, while the steps shown are the
    // three that ran.
    EXPECT_EQ(owner.captions, (QStringList{"Update-Schritt 1/5: marken.dbf", "Update-Schritt 2/5: marken.dbf",
                                           "Update-Schritt 3/5: marken.dbf"}));
    // A successful update leaves this marker in the old folder. The test of the refused command
    // table checks that it is absent.
    EXPECT_TRUE(std::filesystem::exists(old() / "Datenübernahme.erfolgreich"));
}

// Both commands carry 09.00.00, newer than the data's 05.01.01, so the comparison of versions
// would let them run. ADD_FLD still leaves the table alone, whether its name comes as plain text
// or as an array literal: the structure keeps its single field.
TEST_F(TakeoverFixture, AddFieldIsPassedOverForDataOfThisVersion)
{
    makeTable(current() / "t.dbf", {{"A", 'C', 1}}, {{{"A", "x"}}});
    writeCommands({{1, "09.00.00", "ADD_FLD", "t.dbf", R"({{"B","C",1,0}})", ""},
                   {2, "09.00.00", "ADD_FLD", R"({"t.dbf"})", R"({{"C","C",1,0}})", ""}});
    UpdateOwner owner;
    TELV_UPDATE update(owner, commands(), oldFolder(), "05.01.01", "", currentFolder());
    m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), kTakeoverSucceeded);
    ASSERT_TRUE(update.UPDATE({}));
    EXPECT_EQ(structureOf(current() / "t.dbf").size(), 1u);
}

// Only the predicate is asked here, so the command list stays empty. It holds for the exact
// lower-case names, with or without "alt_": the upper-case spelling and the name inside an array
// literal both give false, and so does data of version 03.1B3.
TEST_F(TakeoverFixture, VersionZuAltKeepsTheBookingTableOfVersion030101)
{
    UpdateOwner owner;
    TELV_UPDATE update(owner, {}, oldFolder(), "03.01.01", "", currentFolder());
    EXPECT_TRUE(update.VERSIONZUALT("buch_tr.dbf"));
    EXPECT_TRUE(update.VERSIONZUALT("alt_buch_tr.dbf"));
    EXPECT_FALSE(update.VERSIONZUALT("BUCH_TR.DBF"));
    EXPECT_FALSE(update.VERSIONZUALT("{\"buch_tr.dbf\"}"));
    TELV_UPDATE newer(owner, {}, oldFolder(), "03.1B3", "", currentFolder());
    EXPECT_FALSE(newer.VERSIONZUALT("buch_tr.dbf"));
}

// Every case puts a valid DEL_FILES record with number 1 in front of the bad one. The message must
// therefore name the second record, which shows that the check moves past a good record and stops
// at the first bad one.
TEST_F(TakeoverFixture, CheckNamesTheFirstBadRecord)
{
    struct Case { CommandRow row; QString message; };
    // The cases cover an empty and an unknown command name, a known command whose parameters have
    // no check, a function call where a literal is needed, and file masks that lead out of the
    // folder. Record 12 has version 01.00.00, older than the data's 04.03.02, and is refused all
    // the same: the check does not depend on whether a command would run.
    const Case cases[] = {
        {{3, "09.00.00", "", "", "", ""}, QStringLiteral("Methode nicht gefunden: ")},
        {{3, "09.00.00", "FORMAT_C", "", "", ""}, QStringLiteral("Methode nicht gefunden: FORMAT_C")},
        {{4, "09.00.00", "CHANGESTRUCT", "a.dbf", "", ""},
         QStringLiteral("Die Parameter für den Befehl CHANGESTRUCT (lfd. Nr. 4) werden noch nicht geprüft!")},
        {{12, "01.00.00", "ADD_FLD", "a.dbf", R"({{"A","C",Len("abc"),0}})", ""},
         QStringLiteral("Die Parameter für den Befehl ADD_FLD (lfd. Nr. 12) stimmen nicht!")},
        {{13, "09.00.00", "COPY_FILES", R"({"../*.*"})", "", ""},
         QStringLiteral("Die Parameter für den Befehl COPY_FILES (lfd. Nr. 13) stimmen nicht!")},
        {{14, "09.00.00", "DEL_FILES", R"({"/etc/passwd"})", "", ""},
         QStringLiteral("Die Parameter für den Befehl DEL_FILES (lfd. Nr. 14) stimmen nicht!")},
    };
    for (const Case& c : cases) {
        UpdateOwner owner;
        TELV_UPDATE update(owner, {{UpdateCommand{1, "09", "DEL_FILES", R"({"x.txt"})", "", ""},
                                    UpdateCommand{c.row.lfdnr, c.row.version, c.row.befehl, c.row.p1, c.row.p2, c.row.p3}},
                                   2},
                           oldFolder(), "04.03.02", "", currentFolder());
        m_messages.expectBox(QStringLiteral("Hinweis:"), c.message);
        EXPECT_FALSE(update.CHECKBEFEHLE()) << c.message.toStdString();
        // Verifying inside the loop ties each message to its own case, so a box that failed to
        // appear cannot be made up for by a later one.
        m_messages.verify();
    }
}

// The copy and delete commands stand before the bad record. If commands were checked one at a time
// as they ran, the first two would already have changed the folder when number 3 was refused, so
// the equal snapshots prove that the whole table is checked first.
TEST_F(TakeoverFixture, HostileCommandTableIsRefusedBeforeAnythingChanges)
{
    writeCommands({{1, "05.01.01", "COPY_FILES", R"({"*.*"})", R"({{"*.DBF"}})", ""},
                   {2, "05.01.01", "DEL_FILES", R"({"Kunden.dbf"})", "", ""},
                   {3, "05.01.01", "SET_FLD", "alt_kunden.dbf", R"({{"K_NACHNAME",Eval("x"),"A"}})", ""}});
    // Taken after the command table is written, so that writing it cannot count as a change.
    const Snapshot before = snapshotOf(current());
    RecordingOwner owner;
    TELV_UPDATE update(owner, commands(), oldFolder(), "04.03.02", "", currentFolder());
    m_messages.expectBox(QStringLiteral("Hinweis:"),
                         QStringLiteral("Die Parameter für den Befehl SET_FLD (lfd. Nr. 3) stimmen nicht!"));
    EXPECT_FALSE(update.UPDATE(tableList()));
    EXPECT_EQ(snapshotOf(current()), before);
    EXPECT_FALSE(std::filesystem::exists(old() / "Datenübernahme.erfolgreich"));
}

// One whole takeover, checked from several sides: the text of the closing box, the copied files,
// single records and memos, the soundness of the tables, and at last a program start on the
// result.
TEST_F(TakeoverFixture, TakeoverBringsEveryRecordAndMemoIntoTheNewStructure)
{
    writeCommands(structureCommands());
    // Gives the new folder a picture of the same name with other content, so that the check
    // further down can tell a replaced file from one left alone.
    std::ofstream(current() / "bild.BMP") << "neues Bild";
    RecordingOwner owner;
    {
        // The update object lives only in this block and is gone before the tables are read and
        // the program starts on them.
        TELV_UPDATE update(owner, commands(), oldFolder(), "04.03.02", "", currentFolder());
        m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), kTakeoverSucceeded);
        ASSERT_TRUE(takeOverOldData(update, exclusions(), tableList()));
    }
    // The closing box counts the records of every table taken over and names those the old folder lacks.
    const QString box = m_messages.interactions().back().text;
    EXPECT_TRUE(box.startsWith(kTakeoverSucceeded + QStringLiteral("\r\n\r\nÜbernommene Tabellen (Datensätze):\r\nanrede.dbf: ")))
        << box.toStdString();
    // The old data has 300 records per table here, and one customer is marked as deleted: hence
    // 299 for kunden.dbf and 300 for miet_art.dbf.
    EXPECT_TRUE(box.contains(QStringLiteral("\r\nkunden.dbf: 299\r\nmiet_art.dbf: 300\r\n"))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("\r\nfeier.dbf: 5\r\n"))) << box.toStdString();
    EXPECT_TRUE(box.endsWith(QStringLiteral("\r\n\r\nNicht im alten Datenordner, die Tabelle der neuen Version "
                                            "bleibt:\r\ndatanorm.dbf")))
        << box.toStdString();
    EXPECT_EQ(snapshotOf(current()).at("bild.BMP"), "altes Bild") << "the old picture replaces the new one";
    EXPECT_FALSE(std::filesystem::exists(current() / "notiz.txt"));
    // The name on disk may be spelled with other capitals, as in Kunden.dbf, so the finder
    // resolves it before the table is opened.
    const auto customers = readRows(*platform::dbf::FileFinder::find((current() / "kunden.dbf").string()));
    ASSERT_EQ(customers.size(), std::size_t(kRecords - 1));
    EXPECT_EQ(customers[0].at("K_NACHNAME"), "Kunde 1");
    EXPECT_EQ(customers[0].at("K_GEBDAT"), "20010202");
    // Customer 8 is the deleted one. Up to index 6 the number is the index plus 1, and from index
    // 7 on it is the index plus 2, so the last row, index 298, belongs to customer 300 and its
    // turnover of 300.25.
    EXPECT_EQ(customers[6].at("K_NUMMER"), "7");
    EXPECT_EQ(customers[7].at("K_NUMMER"), "9") << "the deleted record stays behind";
    EXPECT_EQ(customers[80].at("K_GEBDAT"), "19821127") << customers[80].at("K_NUMMER");
    EXPECT_EQ(customers[kRecords - 2].at("K_UMS_GES"), "300.25");
    const auto articles = readRows(*platform::dbf::FileFinder::find((current() / "miet_art.dbf").string()));
    ASSERT_EQ(articles.size(), std::size_t(kRecords));
    // Each article's memo carries its own number, so a memo attached to the wrong record would
    // show. ASSERT stops at the first mismatch instead of reporting hundreds.
    for (int i = 0; i < kRecords; ++i)
        ASSERT_EQ(articles[i].at("A_LANGTEXT"), "Langtext des Artikels " + std::to_string(i + 1));
    expectTablesSound(current());
    // The files set aside during a takeover and the mark of its commit have names that begin with
    // a dot. None may be left once the takeover is complete.
    for (const auto& entry : std::filesystem::directory_iterator(current()))
        EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << entry.path();

    // The program starts on the data taken over.
    m_messages.expectDialog("dDlgUserErtst_VO", [](QDialog& dialog) {
        // The first start on this data asks for a user: the handler fills in the name and the
        // password twice, then confirms. It is registered before prepare() because the dialog
        // opens inside that call.
        dialog.findChild<QLineEdit*>("SLEUSER")->setText("chef");
        dialog.findChild<QLineEdit*>("SLEPW")->setText("geheim");
        dialog.findChild<QLineEdit*>("SLEPW1")->setText("geheim");
        dialog.findChild<QPushButton*>("PSHOK")->click();
    });
    m_messages.expectBox("WICHTIG!", "   Eingabe war erfolgreich. \r\nBitte User und Passwort merken.");
    APP app;
    ASSERT_TRUE(app.prepare());
    ASSERT_NE(app.shell(), nullptr);
}

namespace {

// Counts the file changes until the table check after the swap opens the database list.
class PhaseCounter : public FaultEnv {
public:
    platform::Result<int> open(const std::string& path, OpenMode mode) override
    {
        // Only the first open of the database list is recorded, since the value stays at 0 or
        // above afterwards. The call still goes on to the base class, so counting does not change
        // what is opened.
        if (untilCheck < 0 && path.find("TELV_Datenbanken") != std::string::npos)
            untilCheck = count(Step::Change);
        return FaultEnv::open(path, mode);
    }
    // Remains -1 if the list is never opened. The tests then stop at their check for more than 50
    // steps instead of sweeping over nothing.
    int untilCheck = -1;
};

} // namespace

// A first run without a fault counts the file changes, then the takeover is repeated with one
// chosen change failing each time. After a reported failure both folders must match their
// snapshots byte for byte.
TEST_F(TakeoverFixture, AFailureAtAnyStepLeavesTheNewFolderAsItWas)
{
    writeCommands(structureCommands());
    const Snapshot before = snapshotOf(current());
    const Snapshot oldBefore = snapshotOf(old());
    const std::vector<std::string> tables = tableList();
    // Builds a new owner and a new interpreter for each run, so no state carries over from one
    // injected failure to the next.
    const auto run = [&] {
        UpdateOwner owner;
        TELV_UPDATE update(owner, commands(), oldFolder(), "04.03.02", "", currentFolder());
        return takeOverOldData(update, exclusions(), tables);
    };
    int steps = 0;
    {
        PhaseCounter counter;
        // The sweep numbers its changes from 1, so a fault at 0 hits none of them: this run counts
        // and must succeed.
        counter.inject(FaultEnv::Step::Change, 0, FaultEnv::Action::Fail);
        // The environment is the default only inside this block. The snapshots and restores
        // outside it do not pass through the injected faults.
        platform::dbf::DefaultEnvScope inPlace(counter);
        m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), kTakeoverSucceeded);
        ASSERT_TRUE(run());
        steps = counter.untilCheck;
    }
    restore(current(), before);
    restore(old(), oldBefore);
    ASSERT_GT(steps, 50);
    // Spreads the runs over the middle of the takeover: 1000 steps at a size of 250 give a stride
    // of 4. With 120 steps the division gives 0, and max() raises it to 1, without which the loop
    // would never advance.
    const int stride = std::max(1, steps / telv::test::stressSize(250, 50));
    const int edge = telv::test::stressSize(30, 10);
    int failed = 0;
    int tried = 0;
    // Changes near both ends are tried one by one, those between at the stride. With 1000 steps,
    // an edge of 30 and a stride of 4, n runs 1, 2, ... 30, then 34, 38, ... 974, and from there
    // singly up to 1000.
    for (int n = 1; n <= steps; n += (n < edge || n > steps - edge ? 1 : stride)) {
        bool done = false;
        {
            FaultEnv env;
            env.inject(FaultEnv::Step::Change, n, FaultEnv::Action::Fail);
            platform::dbf::DefaultEnvScope inPlace(env);
            // The outcome is not known beforehand, so the expectation holds just the words common
            // to both boxes. The exact text is checked below, once the return value tells which
            // one was due.
            m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), QStringLiteral("Die Übernahme der Alt-Daten "));
            done = run();
        }
        m_messages.verify();
        ++tried;
        if (done) {
            // A step whose failure the driver tolerates: the takeover went through.
            EXPECT_TRUE(m_messages.interactions().back().text.startsWith(kTakeoverSucceeded)) << n;
            // A reported success must also have changed the folder; otherwise a takeover that did
            // nothing would pass.
            EXPECT_NE(snapshotOf(current()), before) << n;
            restore(current(), before);
            restore(old(), oldBefore);
            continue;
        }
        ++failed;
        EXPECT_EQ(m_messages.interactions().back().text, kFirstFailure) << n;
        // ASSERT rather than EXPECT, because nothing is restored after a failed run: the next one
        // starts from this folder, and a difference would spoil every later result.
        ASSERT_EQ(snapshotOf(current()), before) << "failure at change " << n << " of " << steps;
        ASSERT_EQ(snapshotOf(old()), oldBefore) << n;
    }
    // Tolerated failures must stay the exception. With 100 tries at least 76 have to end in a
    // reported failure, so a driver that swallowed errors would not pass unnoticed.
    EXPECT_GT(failed, tried * 3 / 4) << "of " << tried;
}

// Like the failure sweep, but the process dies at the chosen change, so no code of the takeover
// can tidy up. The parent then recovers the folder from what lies on disk.
TEST_F(TakeoverFixture, AKillAtAnyStepLeavesSetAsideFilesThatPutTheFolderBack)
{
    writeCommands(structureCommands());
    const Snapshot before = snapshotOf(current());
    const Snapshot oldBefore = snapshotOf(old());
    const std::vector<std::string> tables = tableList();
    // Takes the environment as a parameter, because the counting run in the parent and the killed
    // run in the child each bring their own.
    const auto run = [&](FaultEnv& env) {
        platform::dbf::DefaultEnvScope inPlace(env);
        UpdateOwner owner;
        TELV_UPDATE update(owner, commands(), oldFolder(), "04.03.02", "", currentFolder());
        return takeOverOldData(update, exclusions(), tables);
    };
    // Kills up to the table check after the swap: copy, commands, rebuilds and the swap itself.
    int steps = 0;
    {
        PhaseCounter counter;
        counter.inject(FaultEnv::Step::Change, 0, FaultEnv::Action::Fail);
        m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), kTakeoverSucceeded);
        ASSERT_TRUE(run(counter));
        steps = counter.untilCheck;
    }
    restore(current(), before);
    restore(old(), oldBefore);
    ASSERT_GT(steps, 50);
    const int stride = std::max(1, steps / telv::test::stressSize(60, 20));
    const int edge = telv::test::stressSize(10, 5);
    int killed = 0;
    for (int n = 1; n <= steps; n += (n < edge || n > steps - edge ? 1 : stride)) {
        // The child works on a copy of the memory but on the same files. Its death leaves the
        // folder half changed, while the parent's fixture and message service stay intact.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A child that hangs ends by the alarm instead: that is one more kill at some change,
            // after which the set-aside files must put the folder back just the same.
            alarm(120);
            FaultEnv env;
            env.inject(FaultEnv::Step::Change, n, FaultEnv::Action::Kill);
            run(env);
            // Reached only if the run returns. _exit ends the child without the exit handlers and
            // static destructors inherited from the test program, which belong to the parent.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (!WIFSIGNALED(status))
            continue;
        ++killed;
        // As the next start does: every set-aside file back under its name.
        const TakeoverJournal::Recovery recovery = TakeoverJournal::recover(platform::dbf::Env::standard(), currentFolder());
        // None is accepted too, for a kill that comes before any file was set aside. Finished
        // would mean that the commit had begun, and the sweep ends before that point.
        EXPECT_NE(recovery, TakeoverJournal::Recovery::Failed) << n;
        EXPECT_NE(recovery, TakeoverJournal::Recovery::Finished) << n;
        const Snapshot after = snapshotOf(current());
        // Every earlier file must be back with its old content. Additional files are allowed here,
        // which is why the folders are reset before the next kill.
        for (const auto& [name, content] : before) {
            const auto found = after.find(name);
            ASSERT_TRUE(found != after.end()) << name << " is gone after a kill at change " << n << " of " << steps;
            ASSERT_TRUE(found->second == content) << name << " differs after a kill at change " << n << " of " << steps;
        }
        restore(current(), before);
        restore(old(), oldBefore);
    }
    // Sets a lower bound on the children that really died by a signal, so that the sweep cannot
    // pass with hardly a kill.
    EXPECT_GT(killed, telv::test::stressSize(20, 8));
}

// Killed while it removed the set-aside files, the takeover had put every table in place: the next
// start removes the rest of them instead of putting any back.
TEST_F(TakeoverFixture, ACommitThatACrashStoppedIsFinishedByTheNextStart)
{
    writeCommands(structureCommands());
    const Snapshot before = snapshotOf(current());
    {
        UpdateOwner owner;
        TELV_UPDATE update(owner, commands(), oldFolder(), "04.03.02", "", currentFolder());
        m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), kTakeoverSucceeded);
        ASSERT_TRUE(takeOverOldData(update, exclusions(), tableList()));
    }
    // The state that recovery must keep: the leftovers created below hold the old tables, so
    // putting any of them back would show against this snapshot.
    const Snapshot takenOver = snapshotOf(current());
    // What the crash left: the commit's mark and some of the files set aside.
    for (const char* name : {"Kunden.dbf", "Kunden.cdx", "Miet_ART.dbf"})
        std::ofstream(current() / (std::string(".vor-uebernahme.") + name), std::ios::binary) << before.at(name);
    // The stream writes nothing and closes at once, so the file is empty: its presence alone tells
    // recovery to finish the commit rather than undo it.
    std::ofstream(current() / ".uebernahme-abschluss");
    EXPECT_EQ(TakeoverJournal::recover(platform::dbf::Env::standard(), currentFolder()),
              TakeoverJournal::Recovery::Finished);
    EXPECT_EQ(snapshotOf(current()), takenOver);
    // A second call finds nothing to do, which shows that the first removed the mark along with
    // the set-aside files.
    EXPECT_EQ(TakeoverJournal::recover(platform::dbf::Env::standard(), currentFolder()), TakeoverJournal::Recovery::None);
}
