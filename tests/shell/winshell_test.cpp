/*
 * Drives the main window as its menu and a user would: opening child windows, refusing a second
 * copy, closing, and running the help and print commands. Child windows enter the shell's registry
 * on construction, and the shell's decisions about second copies and closing follow from what is
 * listed there. Boxes are answered by a ScriptedMessageService, so an expectation must be queued
 * before the call that raises the box. The fixture sets CPFLEGE before each test, because the way
 * the shell closes depends on it.
 */
#include "admin/program_folders.h"
#include "platform/gui/help_viewer.h"
#include "shell/shell_background.h"
#include "shell/shell_child_window.h"
#include "shell/winshell.h"

#include "keyboard.h"
#include "scripted_message_service.h"
#include "temp_data_folder.h"
#include "util/global_store.h"

#include <QAction>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <filesystem>
#include <memory>
#include <fstream>
#include <gtest/gtest.h>

using platform::gui::MessageAnswer;
using platform::runtime::Value;
using telv::test::ScriptedMessageService;

namespace {

// Has no behaviour of its own; the class name is what counts. Without Q_OBJECT the meta object
// would report ShellChildWindow, and COUNTCHILD("DTAKUNDEN") would find nothing.
class DTAKUNDEN : public ShellChildWindow {
    Q_OBJECT
public:
    explicit DTAKUNDEN(WINSHELL* owner) : ShellChildWindow(owner) {}
};

class DTAMIETARTIKEL : public ShellChildWindow {
    Q_OBJECT
public:
    explicit DTAMIETARTIKEL(WINSHELL* owner) : ShellChildWindow(owner) {}
};

class DTADLGDRUCK : public ShellChildWindow {
    Q_OBJECT
public:
    explicit DTADLGDRUCK(WINSHELL* owner) : ShellChildWindow(owner) {}
};

// A window that leaves the registry in its destructor, as the print menu does.
class UnregisteringWindow : public QWidget {
public:
    // The shell is the parent and owns the window, while Qt::Window keeps it a window of its own.
    // It is no ShellChildWindow, so it has to register itself.
    explicit UnregisteringWindow(WINSHELL* shell) : QWidget(shell, Qt::Window), m_shell(shell)
    {
        m_shell->REGISTERCHILD(this);
    }
    ~UnregisteringWindow() override { m_shell->UNREGISTERCHILD(this); }

private:
    WINSHELL* m_shell;
};

// Opens the customer window the way the menu command does: once.
DTAKUNDEN* openCustomers(WINSHELL& shell)
{
    // Asked before the window is built, because the constructor registers it and the new window
    // would then count as the open copy. When the answer is no, singleWindowFree has already shown
    // its box and brought the open window forward.
    if (!shell.singleWindowFree(QStringLiteral("DTAKUNDEN")))
        return nullptr;
    auto* window = new DTAKUNDEN(&shell);
    shell.showChild(window);
    return window;
}

class WinShellTest : public ::testing::Test {
protected:
    void SetUp() override { SETGLOBAL("CPFLEGE", Value::text("")); }
    void TearDown() override { AXITGLOBAL(); }
};

} // namespace

TEST_F(WinShellTest, CaptionNamesProgramAndVersion)
{
    WINSHELL shell;
    EXPECT_EQ(shell.windowTitle().toStdString(), " Telv - Zezedazo  Version: 05.01.01");
}

TEST_F(WinShellTest, RegistryCountsByMostDerivedClassInRegistrationOrder)
{
    WINSHELL shell;
    DTAKUNDEN first(&shell);
    DTAKUNDEN second(&shell);
    DTAMIETARTIKEL articles(&shell);
    // Two windows were built and none registered by hand: the constructor does it. The base class
    // name counts zero, as a window is listed under its most derived class alone.
    EXPECT_EQ(shell.COUNTCHILD("DTAKUNDEN"), 2);
    EXPECT_EQ(shell.COUNTCHILD("ShellChildWindow"), 0);
    EXPECT_EQ(shell.FIRSTCHILD("DTAKUNDEN"), &first);
    EXPECT_EQ(shell.FIRSTCHILD("DTAMIET_AUFT"), nullptr);

    // The list keeps duplicates: registering again gives 2 entries for one window, and
    // unregistering takes away one of them.
    shell.REGISTERCHILD(&articles);
    EXPECT_EQ(shell.COUNTCHILD("DTAMIETARTIKEL"), 2);
    shell.UNREGISTERCHILD(&articles);
    EXPECT_EQ(shell.COUNTCHILD("DTAMIETARTIKEL"), 1);
    shell.UNREGISTERCHILD(&first);
    EXPECT_EQ(shell.FIRSTCHILD("DTAKUNDEN"), &second);
    shell.UNREGISTERCHILD(&first);  // not listed any more: nothing changes
    EXPECT_EQ(shell.COUNTCHILD("DTAKUNDEN"), 1);
}

TEST_F(WinShellTest, AWindowStillOpenWhenTheMainWindowGoesLeavesTheRegistryFirst)
{
    auto shell = std::make_unique<WINSHELL>();
    QPointer<QWidget> window = new UnregisteringWindow(shell.get());
    window->show();
    // The QWidget destructor would delete the window only after WINSHELL's own part is gone, and
    // UNREGISTERCHILD would then reach into a destroyed object. The window therefore has to go
    // earlier, while the registry still exists.
    shell.reset();
    EXPECT_TRUE(window.isNull());
}

TEST_F(WinShellTest, SecondCopyOfSingleWindowBringsTheOpenOneToTheFront)
{
    ScriptedMessageService messages;
    WINSHELL shell;
    shell.show();
    DTAKUNDEN* customers = openCustomers(shell);
    ASSERT_NE(customers, nullptr);
    auto* articles = new DTAMIETARTIKEL(&shell);
    shell.showChild(articles);
    EXPECT_EQ(shell.activeChild(), articles);

    messages.expectBox("INFO!", "Nicht mehr als ein Fenster.\r\n.. ");
    EXPECT_EQ(openCustomers(shell), nullptr);
    EXPECT_EQ(shell.COUNTCHILD("DTAKUNDEN"), 1);
    EXPECT_EQ(shell.background().activeSubWindow()->widget(), customers);
    EXPECT_EQ(shell.activeChild(), customers);
    messages.verify();
}

TEST_F(WinShellTest, RefusesToCloseWhileChildrenAreOpen)
{
    ScriptedMessageService messages;
    WINSHELL shell;
    shell.show();
    QSignalSpy closed(&shell, &WINSHELL::closed);
    DTAKUNDEN* customers = openCustomers(shell);

    messages.expectBox("INFO!", "Schließen Sie erst alle Fenster!\r\n.. ");
    // One box only: with a window open the question about ending is not asked, or it would fail as
    // unexpected.
    shell.DATAWINDOWENDE();
    EXPECT_TRUE(shell.isVisible());
    EXPECT_EQ(closed.count(), 0);

    customers->close();
    EXPECT_EQ(shell.COUNTCHILD("DTAKUNDEN"), 0);
    messages.expectBox("Beenden", "Wollen Sie das Programm beenden? ", MessageAnswer::No);
    shell.DATAWINDOWENDE();
    EXPECT_TRUE(shell.isVisible());

    messages.expectBox("Beenden", "Wollen Sie das Programm beenden? ", MessageAnswer::Yes);
    // Yes hides the window and emits closed once; the two attempts above must not have added to
    // the count.
    shell.DATAWINDOWENDE();
    EXPECT_FALSE(shell.isVisible());
    EXPECT_EQ(closed.count(), 1);
    messages.verify();
}

TEST_F(WinShellTest, RequestedMaintenanceClosesWithItsNoticeInsteadOfTheQuestion)
{
    const struct {
        const char* request;
        const char* notice;
    } cases[] = {
        {"DATENPFADVERSCHIEBEN", "Das Programm wird nach der Pfadverschiebung verlassen!"},
        {"BILDERPFADVERSCHIEBEN", "Das Programm wird nach der Pfadverschiebung verlassen!"},
        {"ALTDATEN", "Das Programm wird nach dem Datenupdate verlassen!"},
    };
    for (const auto& c : cases) {
        // Service and shell are new in each round, since the shell ends up closed and expectations
        // must not carry over.
        ScriptedMessageService messages;
        WINSHELL shell;
        shell.show();
        SETGLOBAL("CPFLEGE", Value::text(c.request));
        messages.expectBox("INFO!", c.notice);
        shell.SHELLWINDOWENDE();
        EXPECT_FALSE(shell.isVisible()) << c.request;
        messages.verify();
    }
}

TEST_F(WinShellTest, MenuShowsEveryItemAndDisablesThoseWhoseWindowIsNotThereYet)
{
    WINSHELL shell;
    QStringList titles;
    for (QAction* action : shell.menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"&Dateien", "&Optionen", "&Info"}));

    QStringList enabled;
    QStringList disabled;
    for (QAction* action : shell.menu().itemActions())
        (action->isEnabled() ? enabled : disabled) << action->objectName();
    // 14 of the 32 items are enabled, which leaves 18 disabled. The enabled names are compared in
    // menu order, so moving an item changes the result too.
    EXPECT_EQ(shell.menu().itemActions().size(), 32);
    EXPECT_EQ(enabled, QStringList({"DATAWINDOWENDE", "MEMPASSWORTAENDERN", "MENPASSWORTVERWALTUNG", "DBF_INDEX_ALLE",
                                    "DBF_REO_ALLE", "MENDDLGDATENSICHERUNG", "MENDATENPFAD_BEWEGEN",
                                    "MENBILDERPFAD_BEWEGEN", "MENEXEPFAD", "MENUEBERNAHME", "HILFE", "INFOWINDOW", "MENWIRIMINTERNET",
                                    "PSHBESTELLEN"}));
    EXPECT_TRUE(disabled.contains("KUNDENVERWALTUNG"));
    for (const char* exchange : {"NBEXPORT", "NBIMPORT"})
        EXPECT_TRUE(disabled.contains(exchange)) << exchange;

    QAction* end = shell.menu().action(29266);
    ASSERT_NE(end, nullptr);
    // The text after the tab is only displayed beside the item; the key works through the shortcut
    // checked next.
    EXPECT_EQ(end->text(), "&Beenden\tALT+F4");
    EXPECT_EQ(end->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    ASSERT_NE(shell.menu().popup(29292), nullptr);
    EXPECT_EQ(shell.menu().popup(29292)->actions().size(), 2);
}

// The letters of a menu's items as Alt or the open menu reach them; a second holder is named.
void expectOwnLetters(const QWidget& menu, const QString& name)
{
    // One map per menu level: a submenu's title competes with its neighbours, its items only with
    // each other, so a letter may occur again one level down.
    QHash<QChar, QString> holders;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const QChar letter = telv::test::mnemonicLetter(action->text());
        if (!letter.isNull()) {
            EXPECT_FALSE(holders.contains(letter)) << name.toStdString() << ": " << action->text().toStdString() << " and "
                                                   << holders.value(letter).toStdString();
            // Replaces the holder after a clash, so a third item with the same letter is named
            // against the second.
            holders.insert(letter, action->text());
        }
        if (QMenu* sub = action->menu())
            expectOwnLetters(*sub, action->text());
    }
}

TEST_F(WinShellTest, EachMenuReachesEveryItemByALetterOfItsOwn)
{
    WINSHELL shell;
    expectOwnLetters(*shell.menuBar(), QStringLiteral("Menüleiste"));
    // The forms' letters stay where nothing collides.
    EXPECT_EQ(shell.menu().actions(QStringLiteral("AUFTRAGSSUCHE")).value(0)->text(), "&Angebote-Aufträge");
    EXPECT_EQ(shell.menu().actions(QStringLiteral("KUNDENVERWALTUNG")).value(0)->text(), "&Kundenverwaltung");
    EXPECT_NE(telv::test::mnemonicLetter(shell.menu().actions(QStringLiteral("MIETARTIKEL")).value(0)->text()), QChar(u'a'));
}

// One test: the help folder lies beside the test program, where a parallel test would see it.
TEST_F(WinShellTest, HelpPagesBesideTheProgramOpenInTheHelpDisplayOrTheirLackIsSaid)
{
    const std::filesystem::path help = std::filesystem::path(programFolder()) / "hilfe";
    // A folder left by an aborted run would hide the case without help pages.
    std::filesystem::remove_all(help);
    ScriptedMessageService messages;
    WINSHELL shell;
    messages.expectBox("INFO", "Keine Hilfe vorhanden.\r\n.. ");
    EXPECT_TRUE(shell.runCommand("HILFE"));
    // False tells that the command was not carried out, while HILFE without pages returns true: it
    // was handled, with a box.
    EXPECT_FALSE(shell.runCommand("KUNDENVERWALTUNG"));

    std::filesystem::create_directories(help);
    // The temporary stream closes at the end of the statement, so the page is complete before
    // HILFE looks for it.
    std::ofstream(help / "index.html") << "<html></html>";
    EXPECT_TRUE(shell.runCommand("HILFE"));
    ASSERT_NE(platform::gui::HelpViewer::of(&shell), nullptr);
    EXPECT_EQ(platform::gui::HelpViewer::of(&shell)->page(), QString::fromStdString((help / "index.html").string()));
    messages.verify();
    std::filesystem::remove_all(help);
}

TEST_F(WinShellTest, PrintRequestRefusals)
{
    ScriptedMessageService messages;
    WINSHELL shell;
    shell.show();
    messages.expectBox("INFO!", "Es wurden keine Werte übergeben. Das Druckmenü wird nicht aufgerufen.");
    shell.SYSDRUCK(PrintRequest());

    const PrintRequest request({QStringLiteral("1_KUNDE"), QStringLiteral("Kundendrucke"),
                                QStringList{"a", "b", "c", "ALLES", "e"}});
    auto* dialog = new DTADLGDRUCK(&shell);
    shell.showChild(dialog);
    // Put in front of the print dialog, so that the refusal has to bring the dialog back.
    shell.showChild(new DTAKUNDEN(&shell));
    messages.expectBox("", "Nicht mehr als 1 Fenster");
    shell.SYSDRUCK(request);
    EXPECT_EQ(shell.activeChild(), dialog);

    dialog->close();
    messages.expectBox("INFO!", "Das Druckmenü ist in diesem Programmstand noch nicht vorhanden.");
    shell.SYSDRUCK(request, QStringLiteral("RECHNUNG"));
    messages.verify();
}

#include "winshell_test.moc"
