// The main window: the frame in which the program's windows open, the registry of those windows,
// the main menu's commands and the one road to printing.
#pragma once

#include "shell/menshell.h"
#include "shell/print_request.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QMdiSubWindow;
class ShellBackground;

class WINSHELL : public QMainWindow {
    Q_OBJECT
public:
    explicit WINSHELL(QWidget* owner = nullptr);
    ~WINSHELL() override;

    // Child-window protocol. A window registered twice is listed twice.
    void REGISTERCHILD(QWidget* child);
    void UNREGISTERCHILD(QWidget* child);
    void SETCHILD(QWidget* child);
    // Children whose most derived class is named `className`.
    int COUNTCHILD(const QString& className) const;
    QWidget* FIRSTCHILD(const QString& className) const;
    QWidget* activeChild() const { return m_activeChild; }
    // Closes every registered child, in registration order, and empties the list.
    void FENSTERSCHLIESSEN();

    // True when the main window may close: no child open, and the user agrees (or maintenance
    // was requested for after the close).
    virtual bool QUERYCLOSE();
    void DATAWINDOWENDE();
    void SHELLWINDOWENDE();
    void SHELLVOGABEGROESSE();
    WINSHELL& SHELLWITHGRADIENT(const QString& title = {});

    // Puts a registered child into the frame and shows it.
    QMdiSubWindow* showChild(QWidget* child);
    // The rule of the windows that exist once: when one of the class is open, says so and brings
    // it to the front, and returns false; true when a new one may be made.
    bool singleWindowFree(const QString& className);

    // The print request of a window; `kind` names a document to print at once.
    void SYSDRUCK(const PrintRequest& request, const QString& kind = {});
    // How SYSDRUCK opens the print-selection dialog, which the printing library builds: it installs
    // its opener at start-up. Returns the opener it replaces (so that a test can put it back).
    using PrintMenu = std::function<void(WINSHELL& shell, const PrintRequest& request, const QString& kind)>;
    static PrintMenu installPrintMenu(PrintMenu open);

    // Runs a main-menu command by name; false when the window has no such command.
    bool runCommand(const QString& command);
    bool hasCommand(const QString& command) const;
    MENSHELL& menu() { return *m_menu; }
    ShellBackground& background() { return *m_background; }

    // Commands of the main menu.
    void HILFE();
    void INFOWINDOW();
    void MENWIRIMINTERNET();
    void PSHBESTELLEN();
    void MENEXEPFAD();
    void DBF_INDEX_ALLE();
    void DBF_REO_ALLE();
    void MEMPASSWORTAENDERN();
    void MENPASSWORTVERWALTUNG();
    void MENDDLGDATENSICHERUNG();
    void MENDATENPFAD_BEWEGEN();
    void MENBILDERPFAD_BEWEGEN();
    void MENUEBERNAHME();
    // Enables "Benutzerverwaltung" when the logged-in user holds the right, else disables it.
    void MENUE_UPDATE();
    // Commands without a menu item.
    void FENSTERNEBENEINANDER();
    void FENSTERUNTEREINANDER();

    // The program's message loop: returns when this window has closed.
    void runUntilClosed();

signals:
    // The main window has closed: the message loop may end.
    void closed();
    // A window asked to print (SYSDRUCK), before the request is looked at.
    void printRequested(const PrintRequest& request, const QString& kind);

protected:
    // The frame alone, for another program's main window: the background, the status bar with its
    // clock and the child registry; no menu, no caption.
    struct FrameOnly {};
    WINSHELL(FrameOnly, QWidget* owner);

    void closeEvent(QCloseEvent* event) override;
    void focusChild(QWidget* child);
    void pruneChildren();

private:
    void bindMenuCommands();
    // The client size that shows the largest window the commands open; invalid when none is known.
    QSize roomForWindows() const;
    // Stores the maintenance request and ends the main window, so that it runs after the loop.
    void requestMaintenance(const char* request);

    ShellBackground* m_background = nullptr;
    std::unique_ptr<MENSHELL> m_menu;
    QList<QPointer<QWidget>> m_children;
    QPointer<QWidget> m_activeChild;
};
