/*
 * Routes the report manager's commands to its child windows, the designer, the help and the about
 * box. A menu action carries only its command name to runCommand(), which finds the method in the
 * command table and calls it. The area commands go on through openArea() and the rows of areas()
 * to DRUCKAUFRUF(), while SYSDRUCK() is entered with a print request. Both prune the child list
 * before counting, because each allows one window of its class.
 */
#include "reportmanager/winshell.h"

#include "admin/global_text.h"
#include "admin/help_topic.h"
#include "db/settings/sysdrucknames.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/routine_chain.h"
#include "reportmanager/dlgabout.h"
#include "reportmanager/dtadlgdruck.h"
#include "reportmanager/dtadlgdruckmaske.h"
#include "reportmanager/report_designer_opener.h"

#include <QAction>

using platform::gui::infoBox;

namespace reportmanager {
namespace {

// Pairs a command name with the method that runs it. The constructor connects the menu from this
// table and runCommand() searches it, so a command without a row is neither connected nor runnable
// by name.
struct ManagerCommand {
    const char* name;
    void (WINSHELL::*method)();
};

// ORDER MANAGER-MENU: the commands of the menu table.
constexpr ManagerCommand kManagerCommands[] = {
    {"DRUCKANGEBOT", &WINSHELL::DRUCKANGEBOT},
    {"DRUCKZEZEDAZO", &WINSHELL::DRUCKZEZEDAZO},
    {"DRUCKKUNDE", &WINSHELL::DRUCKKUNDE},
    {"DRUCKARTIKEL", &WINSHELL::DRUCKARTIKEL},
    {"DRUCKMAHNWESEN", &WINSHELL::DRUCKMAHNWESEN},
    {"DRUCKZEZEDAZOSINFO", &WINSHELL::DRUCKZEZEDAZOSINFO},
    {"DATAWINDOWENDE", &WINSHELL::DATAWINDOWENDE},
    {"INFOWINDOW", &WINSHELL::INFOWINDOW},
    {"HILFE1", &WINSHELL::HILFE1},
};

// Ignores case, so "druckkunde" finds the row DRUCKKUNDE; nullptr when no row matches. The rows
// are static, so the pointer stays valid.
const ManagerCommand* findManagerCommand(const QString& name)
{
    for (const ManagerCommand& row : kManagerCommands)
        if (name.compare(QString::fromUtf8(row.name), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

// The name comes from Qt's meta object and includes the namespace. A class without its own
// Q_OBJECT would give the name of its base, and the one-window check would then count the wrong
// class.
template <class Window>
QString classNameOf()
{
    return QString::fromLatin1(Window::staticMetaObject.className());
}

} // namespace

WINSHELL::WINSHELL(QWidget* owner)
    : ::WINSHELL(FrameOnly{}, owner)
{
    const QString title = globalText("LANGTITEL");
    SHELLWITHGRADIENT(title);
    setWindowTitle(QStringLiteral("  R E P O R T B E A R B E I T U N G: ") + title);
    m_menu = std::make_unique<MENSHELL>(menuBar());
    // A command may have several actions, and each is connected. The captured name is a pointer to
    // a literal of the table, so it stays valid as long as the actions do.
    for (const ManagerCommand& command : kManagerCommands)
        for (QAction* action : m_menu->actions(QString::fromUtf8(command.name)))
            connect(action, &QAction::triggered, this, [this, name = command.name] { runCommand(QString::fromUtf8(name)); });
    addActions(m_menu->itemActions());
}

WINSHELL::~WINSHELL() = default;

// openArea() searches these rows by `command`, so the first column must match the literals in the
// DRUCK... methods exactly. The last column reaches the manager window as its permission to copy
// reports: true for the first four areas, false for reminders and invoice information.
const std::vector<ProgramArea>& WINSHELL::areas()
{
    static const std::vector<ProgramArea> rows{
        {"DRUCKANGEBOT", "ANGEBOT", "1_MIET_AUFT", true},
        {"DRUCKZEZEDAZO", "RECHNUNG", "3_RURI_PAU_1", true},
        {"DRUCKKUNDE", "KUNDE", "1_KUNDE", true},
        {"DRUCKARTIKEL", "ARTIKEL", "1_MIET_ART", true},
        {"DRUCKMAHNWESEN", "MAHNWESEN", "1_MAHNWESEN", false},
        {"DRUCKZEZEDAZOSINFO", "RECHNUNGSINFO", "1_RECHNUNGSINFO", false},
    };
    return rows;
}

bool WINSHELL::runCommand(const QString& command)
{
    // Declared before the scope that is given its c_str(), so the text is destroyed only after the
    // scope has ended.
    const std::string routine = "WINSHELL:" + command.toUpper().toStdString();
    const platform::runtime::RoutineScope scope(routine.c_str());
    const ManagerCommand* row = findManagerCommand(command);
    if (!row)
        return false;
    (this->*row->method)();
    return true;
}

// Compares with regard to case, unlike findManagerCommand(), and opens nothing when no row
// matches. The row holds the area word before the scope key, but DRUCKAUFRUF() takes the scope key
// first: DRUCKKUNDE passes "1_KUNDE", then "KUNDE". Both are QString, so the compiler would not
// notice an exchange.
void WINSHELL::openArea(const char* command)
{
    for (const ProgramArea& area : areas())
        if (qstrcmp(area.command, command) == 0)
            DRUCKAUFRUF(QString::fromLatin1(area.scopeKey), QString::fromLatin1(area.areaWord), area.copies);
}

void WINSHELL::DRUCKANGEBOT()
{
    openArea("DRUCKANGEBOT");
}

void WINSHELL::DRUCKZEZEDAZO()
{
    openArea("DRUCKZEZEDAZO");
}

void WINSHELL::DRUCKKUNDE()
{
    openArea("DRUCKKUNDE");
}

void WINSHELL::DRUCKARTIKEL()
{
    openArea("DRUCKARTIKEL");
}

void WINSHELL::DRUCKMAHNWESEN()
{
    openArea("DRUCKMAHNWESEN");
}

void WINSHELL::DRUCKZEZEDAZOSINFO()
{
    openArea("DRUCKZEZEDAZOSINFO");
}

void WINSHELL::DRUCKAUFRUF(const QString& scopeKey, const QString& areaWord, bool copies)
{
    // Pruning comes before the count, so that entries it removes no longer block a new window. The
    // limit holds across the areas: while the manager for customers is open, the one for articles
    // is refused too.
    pruneChildren();
    if (COUNTCHILD(classNameOf<DTADLGDRUCKMASKE>()) > 0) {
        infoBox(QString(), QStringLiteral("Nicht mehr als 1 Fenster"));
        return;
    }
    ChildDataDialog::open(new DTADLGDRUCKMASKE(this, scopeKey, areaWord, copies));
}

void WINSHELL::SYSDRUCKMASKEDDIT(const QString& reportName, const platform::runtime::Value& parameters)
{
    const QString folder = globalText("DBF");
    // Only a file of the data folder: a stored name never leads elsewhere.
    const auto file = db::SysDruckNames::reportFile(folder, reportName);
    if (!file) {
        infoBox(QStringLiteral("INFO"), QStringLiteral("Report ") + folder + reportName.trimmed() + QStringLiteral(" nicht vorhanden."));
        return;
    }
    // Asked for at each call and not kept, so an opener installed or replaced later takes effect
    // with the next report.
    ReportDesignerOpener* designer = ReportDesignerOpener::current();
    if (!designer) {
        infoBox(QStringLiteral("INFO"), QStringLiteral("Der Reportdesigner ist in diesem Programmstand nicht vorhanden."));
        return;
    }
    // A file the kit cannot load leaves no window; what the kit says about it is its own.
    static_cast<void>(designer->open(*this, *file, parameters));
}

void WINSHELL::HILFE1()
{
    // One page serves the window's topic and the manager's ("Report auswaehlen", "Report_auswaehlen").
    showHelpTopic(this, QStringLiteral("Report_auswaehlen"));
}

void WINSHELL::INFOWINDOW()
{
    DLGABOUT about(this);
    about.SHOW();
}

void WINSHELL::SYSDRUCK(const PrintRequest& request)
{
    if (request.isEmpty()) {
        infoBox(QStringLiteral("INFO!"),
                QStringLiteral("Es wurden keine Werte übergeben. Das Druckmenü wird nicht aufgerufen."));
        return;
    }
    pruneChildren();
    const QString name = classNameOf<DTADLGDRUCK>();
    // Unlike DRUCKAUFRUF(), this brings the open dialog to the front after the box. The new
    // request is dropped; the open dialog keeps the one it was created with.
    if (COUNTCHILD(name) > 0) {
        infoBox(QString(), QStringLiteral("Nicht mehr als 1 Fenster"));
        focusChild(FIRSTCHILD(name));
        return;
    }
    ChildDataDialog::open(new DTADLGDRUCK(this, request));
}

bool WINSHELL::QUERYCLOSE()
{
    return true;
}

} // namespace reportmanager
