/*
 * Builds the data window's menu and toolbar beside a real main window and triggers entries by
 * their numbers. A small data window records the calls it receives, which shows where a command
 * arrived. Entries without a receiver have to be disabled.
 */
#include "shell/mendatenfenster.h"
#include "shell/shell_child_window.h"
#include "shell/winshell.h"

#include "scripted_message_service.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The slots stand for the commands this window offers; a name missing here, such as PSHNEXT,
// leaves its menu entry disabled. Q_OBJECT in a .cpp file needs the moc include at the end.
class DataWindow : public ShellChildWindow {
    Q_OBJECT
public:
    explicit DataWindow(WINSHELL* owner) : ShellChildWindow(owner) { setWindowTitle(QStringLiteral("Kunden")); }
    QStringList calls;
public slots:
    void PSHTOP() { calls << "PSHTOP"; }
    void PSHTAB1() { calls << "PSHTAB1"; }
    void PSHENDE() { calls << "PSHENDE"; }
};

} // namespace

TEST(DataWindowMenu, CommandsGoToTheDataWindowOrTheMainWindowOrAreDisabled)
{
    telv::test::ScriptedMessageService messages;
    WINSHELL shell;
    auto* window = new DataWindow(&shell);
    shell.showChild(window);
    QMenuBar bar;
    QToolBar tools;
    MENDATENFENSTER menu(&bar, &tools, window, &shell);

    menu.action(14054)->trigger();
    menu.action(14063)->trigger();
    EXPECT_EQ(window->calls, QStringList({"PSHTOP", "PSHTAB1"}));
    EXPECT_EQ(menu.action(14063)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(menu.action(14054)->text(), "&Anfang\tStrg+F9");
    EXPECT_FALSE(menu.action(14056)->isEnabled());  // the window has no PSHNEXT
    EXPECT_FALSE(menu.action(14048)->isEnabled());  // no customer window yet
    EXPECT_TRUE(menu.action(14052)->isEnabled());

    const QList<QAction*> buttons = tools.actions();
    // Separators count as actions too, so they are part of the 16 and shift the positions used
    // below.
    ASSERT_EQ(buttons.size(), 16);
    EXPECT_EQ(buttons.at(0)->toolTip(), "Zum Anfang");
    EXPECT_TRUE(buttons.at(4)->isSeparator());
    EXPECT_EQ(buttons.at(9)->toolTip(), "Druckmenü");
    buttons.at(0)->trigger();
    EXPECT_EQ(window->calls.back(), "PSHTOP");

    QMenu* windows = menu.popup(MENDATENFENSTER_VO::kWindowList);
    // The menu is announced twice to show that its window list doesn't grow: Kunden must still
    // appear once.
    emit windows->aboutToShow();
    emit windows->aboutToShow();
    QStringList titles;
    // The openWindow property picks out the entries for open windows, so other entries and
    // separators are passed over.
    for (QAction* action : windows->actions())
        if (action->property("openWindow").toBool() && !action->isSeparator())
            titles << action->text();
    EXPECT_EQ(titles, QStringList({"Kunden"}));
    window->close();
}

#include "mendatenfenster_test.moc"
