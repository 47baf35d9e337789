/*
 * Runs the main window: its menu, the child windows in its MDI area, printing and closing. Menu
 * items and callers meet in runCommand, which looks in the window's own command table first and
 * then in WindowCommands. The registry m_children holds guarded pointers and decides whether a
 * second window may open and whether the program may close. Maintenance commands leave a request
 * in the global CPFLEGE and close the window; QUERYCLOSE reads that request to choose its message.
 * A successful close emits closed, which ends runUntilClosed.
 */
#include "shell/winshell.h"


#include "admin/ddlgdatensicherung.h"
#include "admin/ddlguseraender.h"
#include "admin/ddlguserverw.h"
#include "admin/global_text.h"
#include "admin/help_topic.h"
#include "admin/program_folders.h"
#include "admin/programminfo.h"
#include "admin/station_lockout.h"
#include "db/base/dbfpruef.h"
#include "db/base/stationslot.h"
#include "platform/gui/message_service.h"
#include "platform/gui/mnemonics.h"
#include "platform/gui/screen_fit.h"
#include "platform/os/paths.h"
#include "platform/runtime/routine_chain.h"
#include "shell/data_window.h"
#include "shell/dlgabout.h"
#include "shell/shell_background.h"
#include "shell/window_commands.h"
#include "util/bit_sets.h"
#include "util/global_store.h"
#include "util/kiv.h"
#include "util/version.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <utility>

using platform::gui::infoBox;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;
using platform::gui::questionBox;

namespace {

// Ties a command name to the member function that runs it; findCommand compares the name without
// regard to case.
struct ShellCommand {
    const char* name;
    void (WINSHELL::*method)();
};

// The main-menu commands this window carries out; the commands that open the windows of the other
// libraries come from WindowCommands. A menu item whose command is found in neither opens a window
// that is not part of the program yet: it is shown disabled.
constexpr ShellCommand kCommands[] = {
    {"DATAWINDOWENDE", &WINSHELL::DATAWINDOWENDE},
    {"HILFE", &WINSHELL::HILFE},
    {"INFOWINDOW", &WINSHELL::INFOWINDOW},
    {"MENWIRIMINTERNET", &WINSHELL::MENWIRIMINTERNET},
    {"PSHBESTELLEN", &WINSHELL::PSHBESTELLEN},
    {"MENEXEPFAD", &WINSHELL::MENEXEPFAD},
    {"DBF_INDEX_ALLE", &WINSHELL::DBF_INDEX_ALLE},
    {"DBF_REO_ALLE", &WINSHELL::DBF_REO_ALLE},
    {"MEMPASSWORTAENDERN", &WINSHELL::MEMPASSWORTAENDERN},
    {"MENPASSWORTVERWALTUNG", &WINSHELL::MENPASSWORTVERWALTUNG},
    {"MENDDLGDATENSICHERUNG", &WINSHELL::MENDDLGDATENSICHERUNG},
    {"MENDATENPFAD_BEWEGEN", &WINSHELL::MENDATENPFAD_BEWEGEN},
    {"MENBILDERPFAD_BEWEGEN", &WINSHELL::MENBILDERPFAD_BEWEGEN},
    {"MENUEBERNAHME", &WINSHELL::MENUEBERNAHME},
};

// Commands that change every table refuse to run while another station is logged in.
bool onlyStation()
{
    // The count includes this program's own slot, so 1 means it is alone.
    if (USERANZAHL() <= 1)
        return true;
    StationLockout::sayOtherStations();
    return false;
}

// The one place that holds the installed print menu, empty until installPrintMenu is called; the
// reference lets callers replace it.
WINSHELL::PrintMenu& printMenu()
{
    static WINSHELL::PrintMenu open;
    return open;
}

const ShellCommand* findCommand(const QString& name)
{
    for (const ShellCommand& row : kCommands)
        if (name.compare(QString::fromUtf8(row.name), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

} // namespace

// The frame is built first by the other constructor. The menu must exist before its mnemonics are
// resolved and its items are bound to commands.
WINSHELL::WINSHELL(QWidget* owner)
    : WINSHELL(FrameOnly{}, owner)
{
    SHELLWITHGRADIENT(QStringLiteral("Telv-Zezedazo"));
    setWindowTitle(QStringLiteral(" Telv - Zezedazo  Version: ") + QString::fromStdString(ZADODEDUROZU_EXE_VERSION()));
    m_menu = std::make_unique<MENSHELL>(menuBar());
    platform::gui::MnemonicScope().resolveMenu(*menuBar());
    bindMenuCommands();
}

WINSHELL::WINSHELL(FrameOnly, QWidget* owner)
    : QMainWindow(owner)
{
    setObjectName(QStringLiteral("WINSHELL"));
    m_background = new ShellBackground(this);
    setCentralWidget(m_background);
    connect(m_background, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        // Qt also reports null when no window is active, and a window not in the registry is
        // passed over; in both cases the active child stays as it was.
        if (!window || !window->widget() || !m_children.contains(window->widget()))
            return;
        SETCHILD(window->widget());
        // A window coming to the front again goes on where its user was.
        if (auto* data = qobject_cast<DataWindow*>(window->widget()))
            data->restoreFocus();
    });
    auto* clock = new QLabel(this);
    statusBar()->addPermanentWidget(clock);
    auto* timer = new QTimer(this);
    auto tick = [clock] { clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); };
    connect(timer, &QTimer::timeout, clock, tick);
    // Called once by hand so the clock is not blank during the first second.
    tick();
    timer->start(1000);
    setWindowIcon(Kiv());
}

WINSHELL::~WINSHELL()
{
    // Windows still open leave the registry as they go: they go while it stands.
    const QList<QPointer<QWidget>> open = m_children;
    // A copy is walked because children leaving the registry change m_children. A child that went
    // with an earlier one is null here, and deleting null does nothing.
    for (const QPointer<QWidget>& child : open)
        delete child.data();
}

// Starts with everything disabled and enables only what has a command behind it, so an item
// without one stays grey. Needs m_menu to be set.
void WINSHELL::bindMenuCommands()
{
    for (QAction* action : m_menu->itemActions())
        action->setEnabled(false);
    for (const ShellCommand& command : kCommands) {
        const QList<QAction*> actions = m_menu->actions(QString::fromUtf8(command.name));
        for (QAction* action : actions) {
            action->setEnabled(true);
            connect(action, &QAction::triggered, this, [this, name = command.name] { runCommand(QString::fromUtf8(name)); });
        }
    }
    for (QAction* action : m_menu->itemActions()) {
        // The window's own commands were connected above; connecting one again here would run it
        // twice for a single click.
        if (findCommand(action->objectName()) || !WindowCommands::standard().find(action->objectName()))
            continue;
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, name = action->objectName()] { runCommand(name); });
    }
    // The window holds the actions as well, so their shortcuts do not depend on the menu being
    // shown.
    addActions(m_menu->itemActions());
}

bool WINSHELL::runCommand(const QString& command)
{
    // The command is a routine of its own in the error log's chain.
    const std::string routine = "WINSHELL:" + command.toUpper().toStdString();
    // "hilfe" is entered as "WINSHELL:HILFE" and stays in the chain until this method returns. The
    // string is declared first so that it outlives the scope that was given its characters.
    const platform::runtime::RoutineScope scope(routine.c_str());
    // The window's own command wins over one of the same name in WindowCommands. False means that
    // neither has it.
    if (const ShellCommand* row = findCommand(command)) {
        (this->*row->method)();
        return true;
    }
    if (const WindowCommands::Open open = WindowCommands::standard().find(command)) {
        open(*this);
        return true;
    }
    return false;
}

bool WINSHELL::hasCommand(const QString& command) const
{
    return findCommand(command) != nullptr || WindowCommands::standard().find(command);
}

void WINSHELL::REGISTERCHILD(QWidget* child)
{
    m_children.append(child);
}

// Takes out one entry only. A window registered twice stays in the list, and stays the active
// child, until its second call.
void WINSHELL::UNREGISTERCHILD(QWidget* child)
{
    const qsizetype index = m_children.indexOf(child);
    if (index >= 0)
        m_children.removeAt(index);
    if (m_activeChild == child && !m_children.contains(child))
        m_activeChild = nullptr;
}

void WINSHELL::SETCHILD(QWidget* child)
{
    m_activeChild = child;
}

void WINSHELL::pruneChildren()
{
    // Windows destroyed without unregistering leave null entries, which would make the list look
    // non-empty to QUERYCLOSE.
    m_children.removeIf([](const QPointer<QWidget>& child) { return child.isNull(); });
}

// Compares the exact class name from the meta-object, so objects of a derived class with its own
// Q_OBJECT do not count. Null entries are skipped.
int WINSHELL::COUNTCHILD(const QString& className) const
{
    int count = 0;
    for (const QPointer<QWidget>& child : m_children)
        if (child && QString::fromLatin1(child->metaObject()->className()) == className)
            ++count;
    return count;
}

QWidget* WINSHELL::FIRSTCHILD(const QString& className) const
{
    for (const QPointer<QWidget>& child : m_children)
        if (child && QString::fromLatin1(child->metaObject()->className()) == className)
            return child;
    return nullptr;
}

void WINSHELL::FENSTERSCHLIESSEN()
{
    const QList<QPointer<QWidget>> children = m_children;
    // Emptied before the deletions, so a child that unregisters while being destroyed finds
    // nothing to remove and the walk over the copy is not disturbed.
    m_children.clear();
    for (const QPointer<QWidget>& child : children) {
        if (!child)
            continue;
        QWidget* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
        // The frame is the child's parent and deletes it too; deleting only the child would go
        // through the frame's own closing. A child without a frame is deleted directly.
        delete (frame ? frame : child.data());
    }
    m_activeChild = nullptr;
}

// Hands the child over to a new MDI frame; both delete themselves on closing, so callers must not
// keep a plain pointer to either. The registry is not touched here: the child has to call
// REGISTERCHILD to be counted.
QMdiSubWindow* WINSHELL::showChild(QWidget* child)
{
    child->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* frame = m_background->addSubWindow(child);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(Kiv());
    // A child that closes itself takes its frame with it.
    connect(child, &QObject::destroyed, frame, [frame] { frame->close(); });
    child->show();
    // Inside the main window; a window larger than the area scrolls its form.
    if (isVisible())
        m_background->fitInside(*frame);
    // Activated last, once the child is shown and fitted, so that the new window comes to the
    // front.
    m_background->setActiveSubWindow(frame);
    return frame;
}

void WINSHELL::focusChild(QWidget* child)
{
    // Within the main window it is the frame that has to be activated; the calls below also serve
    // a child that has none.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget()))
        m_background->setActiveSubWindow(frame);
    child->raise();
    child->activateWindow();
    child->setFocus();
}

// True means a window of this class may be opened. Otherwise the user is told and the existing one
// comes to the front; the count guarantees that FIRSTCHILD finds it.
bool WINSHELL::singleWindowFree(const QString& className)
{
    pruneChildren();
    if (COUNTCHILD(className) < 1)
        return true;
    infoBox(QStringLiteral("INFO!"), QStringLiteral("Nicht mehr als ein Fenster.\r\n.. "));
    focusChild(FIRSTCHILD(className));
    return false;
}

// Open child windows refuse the close before anything else is considered. A pending maintenance
// request then allows it with a notice, and only an ordinary close asks the user.
bool WINSHELL::QUERYCLOSE()
{
    pruneChildren();
    if (!m_children.isEmpty()) {
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Schließen Sie erst alle Fenster!\r\n.. "));
        return false;
    }
    const QString request = globalText("CPFLEGE");
    if (request == QLatin1String("ALTDATEN")) {
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Das Programm wird nach dem Datenupdate verlassen!"));
        return true;
    }
    if (request == QLatin1String("DATENPFADVERSCHIEBEN") || request == QLatin1String("BILDERPFADVERSCHIEBEN")) {
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Das Programm wird nach der Pfadverschiebung verlassen!"));
        return true;
    }
    return questionBox(QStringLiteral("Beenden"), QStringLiteral("Wollen Sie das Programm beenden? "),
                       MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes;
}

// A refused close changes nothing and emits nothing. Otherwise the children are gone before closed
// is emitted, so whoever waits for that signal finds none of them left.
void WINSHELL::closeEvent(QCloseEvent* event)
{
    if (!QUERYCLOSE()) {
        event->ignore();
        return;
    }
    FENSTERSCHLIESSEN();
    event->accept();
    emit closed();
}

void WINSHELL::DATAWINDOWENDE()
{
    close();
}

void WINSHELL::SHELLWINDOWENDE()
{
    close();
}

// Width and height are maximized separately. With forms needing 1000 x 700 and 900 x 750, the room
// is 1000 x 750; a frame width of 1, a menu bar of 22 and a status bar of 20 pixels make it 1002 x
// 794.
QSize WINSHELL::roomForWindows() const
{
    // The area around the windows: the menu bar, the status bar, the frame of the background.
    const int frame = 2 * m_background->frameWidth();
    const QSize around(frame, frame + (menuWidget() ? menuWidget()->sizeHint().height() : 0)
                                  + statusBar()->sizeHint().height());
    // Starts invalid, at -1 by -1, and stays so when no form is known. The empty result then
    // leaves the caller's usual size unchanged.
    QSize room;
    for (const platform::gui::FormSpec* form : WindowCommands::standard().windowForms())
        room = room.expandedTo(m_background->frameAround(DataWindow::sizeFor(*form)));
    return room.isValid() ? room + around : QSize();
}

void WINSHELL::SHELLVOGABEGROESSE()
{
    // The usual origin and size, grown to hold the largest window that opens inside it, and kept
    // within the screen's free area: on a small or scaled screen (125 % makes a 1366 x 768 screen
    // 1093 x 614) the window shrinks and moves so that its frame, title and status bar stay visible.
    platform::gui::fitOnScreen(*this, QRect(QPoint(60, 70), QSize(980, 720).expandedTo(roomForWindows())));
}

WINSHELL& WINSHELL::SHELLWITHGRADIENT(const QString& title)
{
    m_background->setGradientTitle(title);
    // An MDI area paints its background on the viewport, so that is the widget to repaint for the
    // new title.
    m_background->viewport()->update();
    return *this;
}

void WINSHELL::SYSDRUCK(const PrintRequest& request, const QString& kind)
{
    // Sent before any check, so listeners hear of empty requests and of those turned away because
    // a print window is already open.
    emit printRequested(request, kind);
    if (request.isEmpty()) {
        infoBox(QStringLiteral("INFO!"),
                QStringLiteral("Es wurden keine Werte übergeben. Das Druckmenü wird nicht aufgerufen."));
        return;
    }
    pruneChildren();
    if (COUNTCHILD(QStringLiteral("DTADLGDRUCK")) > 0) {
        infoBox(QString(), QStringLiteral("Nicht mehr als 1 Fenster"));
        // The open print window keeps its own request; the new one is dropped.
        focusChild(FIRSTCHILD(QStringLiteral("DTADLGDRUCK")));
        return;
    }
    // A main window without the printing library (some tests) says so.
    if (!printMenu()) {
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Das Druckmenü ist in diesem Programmstand noch nicht vorhanden."));
        return;
    }
    printMenu()(*this, request, kind);
}

WINSHELL::PrintMenu WINSHELL::installPrintMenu(PrintMenu open)
{
    // The swap leaves the previous function in the parameter, which is returned so that the caller
    // can put it back later. An empty function removes the print menu.
    std::swap(open, printMenu());
    return open;
}

void WINSHELL::HILFE()
{
    showHelpTopic(this, QStringLiteral("index"));
}

void WINSHELL::INFOWINDOW()
{
    DLGABOUT about(this);
    about.SHOW();
}

void WINSHELL::MENWIRIMINTERNET()
{
    const QString link = QString::fromStdString(
        platform::os::findIgnoringCase(programFolder() + "Telv-Zezedazo-Internet.html"));
    // Without the page the command ends silently; only a failure to open an existing page is
    // reported.
    if (!QFileInfo::exists(link))
        return;
    if (!platform::gui::MessageService::current().openWithDesktop(link).ok())
        infoBox(QStringLiteral("INFO"), QStringLiteral("Ausführungsfehler Internet!"));
}

void WINSHELL::PSHBESTELLEN()
{
    const QString readme = QString::fromStdString(platform::os::findIgnoringCase(programFolder() + "READme.TXT"));
    // The desktop reports a missing text editor itself.
    if (QFileInfo::exists(readme))
        static_cast<void>(platform::gui::MessageService::current().openWithDesktop(readme));
}

void WINSHELL::MENEXEPFAD()
{
    if (PUT_PROGRAMMINFO())
        infoBox(QStringLiteral("INFO"), QStringLiteral("Updatevorbereitung durchgeführt!"));
    else
        infoBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Updatevorbereitung konnten nicht durchgeführt werden!"));
}

// Runs the same routine as DBF_REO_ALLE with a different last argument, and without asking the
// user first.
void WINSHELL::DBF_INDEX_ALLE()
{
    if (onlyStation())
        DBFPRUEF(QStringLiteral("ALLE"), true, false);
}

void WINSHELL::DBF_REO_ALLE()
{
    // The lock check comes before the question, so nobody confirms a reorganization that would
    // then be refused.
    if (!onlyStation())
        return;
    if (questionBox(QStringLiteral(" A C H T U N G ! "),
                    QStringLiteral("Möchten Sie wirklich alle Datenbanken reorganisieren? "), MessageButtons::YesNo,
                    MessageIcon::Warning) == MessageAnswer::Yes)
        DBFPRUEF(QStringLiteral("ALLE"), true, true);
}

void WINSHELL::MEMPASSWORTAENDERN()
{
    // Without a logged-in user there is no password to change, and the command does nothing.
    if (globalText("USER").isEmpty())
        return;
    DDLGUSERAENDER dialog(this);
    dialog.SHOW();
}

void WINSHELL::MENPASSWORTVERWALTUNG()
{
    if (globalText("USER").isEmpty())
        return;
    // Tested again at the click because bindMenuCommands enables the item without looking at the
    // rights.
    if (!FT_ISBIT(std::uint32_t(globalNumber("RECHTE")), 0)) {
        infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Sie haben keine Berechtigung!"));
        return;
    }
    // The dialog gets a callback to MENUE_UPDATE, so a change of rights can reach the menu while
    // the dialog is still open.
    DDLGUSERVERW dialog(this, [this] { MENUE_UPDATE(); });
    dialog.SHOW();
}

void WINSHELL::MENUE_UPDATE()
{
    // A window built with FrameOnly has no menu unless one is set later.
    if (!m_menu)
        return;
    const bool allowed = FT_ISBIT(std::uint32_t(globalNumber("RECHTE")), 0);
    for (QAction* action : m_menu->actions(QStringLiteral("MENPASSWORTVERWALTUNG")))
        action->setEnabled(allowed);
}

void WINSHELL::MENDDLGDATENSICHERUNG()
{
    if (!onlyStation())
        return;
    DDLGDATENSICHERUNG dialog(this);
    dialog.SHOW();
}

// The work itself is not done here: the request is only stored, and the window is asked to close.
// With other stations logged in, neither happens.
void WINSHELL::requestMaintenance(const char* request)
{
    if (!onlyStation())
        return;
    // Has to be set before close(), because QUERYCLOSE reads it during that call to skip the usual
    // question.
    SETGLOBAL("CPFLEGE", platform::runtime::Value::text(request));
    close();
}

void WINSHELL::MENDATENPFAD_BEWEGEN()
{
    requestMaintenance("DATENPFADVERSCHIEBEN");
}

void WINSHELL::MENBILDERPFAD_BEWEGEN()
{
    requestMaintenance("BILDERPFADVERSCHIEBEN");
}

void WINSHELL::MENUEBERNAHME()
{
    requestMaintenance("ALTDATEN");
}

void WINSHELL::FENSTERNEBENEINANDER()
{
    m_background->arrangeSideBySide();
}

void WINSHELL::FENSTERUNTEREINANDER()
{
    m_background->arrangeOneBelowOther();
}

// Blocks the caller while events go on being handled. A refused close does not end the loop, since
// closed is emitted only after an accepted one. The window must not have closed before this call,
// as the signal would then be missed.
void WINSHELL::runUntilClosed()
{
    QEventLoop loop;
    connect(this, &WINSHELL::closed, &loop, &QEventLoop::quit);
    loop.exec();
}
