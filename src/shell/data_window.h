// The base of the data windows (customers, articles, orders, invoices): an MDI child of the main
// window over one table object that it owns, built from the window's control table, with
// - a tab control of pages (FormPage) bound to that table: a list page with its grid and search
//   field, edit pages whose controls show and edit the current record;
// - the data-window menu and toolbar (MENDATENFENSTER): "&Ende ", "&Drucken" and "Hilfe" reach
//   PSHENDE, PSHDRUCKEN and PSHHILFE, every other item reaches MENUCOMMAND by its name, unless the
//   window carries a command of that name;
// - MENUCOMMAND: "PSHTAB<n>" selects page n (or says that there are fewer), "PSHTOP", "PSHEND",
//   "PSHNEXT" and "PSHRUECK" move the table (with the end tones at either end; at the beginning and
//   the end the list is read anew), "PSHDRUCKEN" prints, "PSHLOESCHEN" runs PSHLOESCHEN and
//   "PSHNEU" runs NEUEINGABE, then gives the focus to the new record's first empty field; a command
//   given on the list page leaves it in the search field;
// - the form in a scroll area, so that a window smaller than its form reaches every control, and
//   grids and multi-line texts that grow with a larger window (FormStretch);
// - keys: Enter as in every form, Escape closes when nothing typed is pending; one letter for each
//   mnemonic of the main window's menu bar, this window's, its buttons and its pages;
// - page tracking: each page's kind decides the record items of the menu (a list page moves and
//   deletes records, an edit page makes new ones, other pages neither), its help topic, and the
//   focus (a page's first field); the record commands run only while their items are enabled; the
//   window, its frame or a page given the focus hands it to the control the user worked in;
// - SAVEWIN: what the user typed on the pages is written into the current record under its lock
//   whenever another page is selected, before the window moves its table, and when it closes;
// - what other stations wrote is shown when the window gets the focus and, while idle, every few
//   seconds (refreshViews);
// - the child protocol: registered when made, unregistered when closed; the table is closed then.
//
// A window is a `_VO` class with the control table and the pages, and the hand-written class with
// the commands (see DTAKUNDEN):
//
//   DTAKUNDEN_VO::DTAKUNDEN_VO(WINSHELL* owner)
//       : DataWindow(owner, spec(), std::make_unique<dbkunden>())
//   {
//       addPage("TABKUNDENBROWSER", "F1 Tabelle", new TABKUNDENBROWSER(*this, table()), PageKind::List, "Kundenverwaltung");
//       addPage("TABKUNDEDATEN1", "F2 Grunddaten", new TABKUNDEDATEN1(*this, table().server()), PageKind::Edit, "KundenGrunddaten");
//   }
//   DTAKUNDEN::DTAKUNDEN(WINSHELL* owner) : DTAKUNDEN_VO(owner)
//   {
//       addCommands<DTAKUNDEN>({{"PSHKNR", &DTAKUNDEN::PSHKNR}, {"PSHANREDE", &DTAKUNDEN::PSHANREDE}});
//   }
//   void DTAKUNDEN::PSHDRUCKEN() { owner()->SYSDRUCK(request); }
#pragma once

#include "db/base/dbgrundserver.h"
#include "platform/gui/command_table.h"
#include "platform/gui/form_keys.h"
#include "platform/gui/form_spec.h"
#include "platform/gui/tab_pages.h"
#include "shell/data_form.h"
#include "shell/mendatenfenster.h"
#include "shell/shell_child_window.h"

#include <QPointer>
#include <memory>
#include <vector>

class QMenuBar;
class QScrollArea;
class QToolBar;

class DataWindow : public ShellChildWindow, public platform::gui::CommandHost, public MenuCommandReceiver {
    Q_OBJECT
public:
    enum class PageKind { List, Edit, Other };

    // Menu items of the record commands, by id.
    static constexpr int kTop = 14054, kBack = 14055, kNext = 14056, kEnd = 14057, kNew = 14059, kDelete = 14061;

    ~DataWindow() override;

    DBGRUNDSERVER& table() const { return *m_form.table(); }
    platform::gui::TabPages& pages() const { return *m_form.pages(); }
    MENDATENFENSTER& menu() const { return *m_menu; }
    template <class T>
    T* control(const QString& name) const { return m_controls.get<T>(name); }

    // True once the window has begun to close; pages are no longer tracked.
    bool closing() const { return m_closing; }
    // The page last tracked, from 1; 0 before the first.
    int pageNumber() const { return m_pageNumber; }
    const QString& helpTopic() const { return m_helpTopic; }

    platform::gui::CommandTable::Run command(const QString& name) const override;
    // The size that shows the whole form with the menu and the toolbar.
    QSize sizeHint() const override;
    // The same for a window of that form, before one is made.
    static QSize sizeFor(const platform::gui::FormSpec& spec);

    // Gives the focus back to the control the user last worked in; false when there is none.
    bool restoreFocus();

    // Commands of the data-window menu.
    void PSHENDE();
    virtual void PSHDRUCKEN() = 0;
    void PSHHILFE();
    void MENUCOMMAND(const QString& name) override;
    bool SAVEWIN() { return m_form.SAVEWIN(); }

protected:
    DataWindow(WINSHELL* owner, const platform::gui::FormSpec& spec, std::unique_ptr<DBGRUNDSERVER> table);

    template <class X>
    void addCommands(std::initializer_list<platform::gui::CommandRow<X>> rows)
    {
        m_form.commands().add(static_cast<X*>(this), rows);
    }
    void addCommand(const QString& name, platform::gui::CommandTable::Run run)
    {
        m_form.commands().add(name, std::move(run));
    }
    // The list page's search field: every menu command given on the list page leaves the focus
    // there, so that the user can type the next search.
    void setSearchField(QWidget* field) { m_searchField = field; }
    // Appends a page to the tab control; the first page appended is selected.
    void addPage(const QString& symbol, const QString& label, platform::gui::FormPage* page, PageKind kind,
                 const QString& helpTopic);

    // What the window shows, read again for what other stations wrote (ViewRefresh): the current
    // record and the rows of the list. A window with more tables on view adds them.
    virtual void refreshViews();

    // "PSHNEU": nothing unless the window makes records.
    virtual void NEUEINGABE() {}
    // "PSHLOESCHEN": asks "Möchten Sie wirklich > ??? < löschen?" and deletes the current record.
    virtual void PSHLOESCHEN();
    // Deletes the current record under its lock and moves one back; false when the lock was refused.
    bool deleteCurrent();

    void showEvent(QShowEvent* event) override;
    // Enter as in every form (form_keys.h); Escape closes the window when nothing typed is pending.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Closing: no more page tracking, SAVEWIN, unregister from the main window, close the table.
    void closeEvent(QCloseEvent* event) override;

private:
    struct PageRole {
        PageKind kind;
        QString helpTopic;
    };

    void trackPage(int index);
    void selectPage(const QString& command);
    bool recordItemEnabled(int id) const;
    void runMenuCommand(const QString& command);
    void resolveMnemonics();
    // Keeps the control the user works in, and gives it the focus back when the window takes it.
    void followFocus(QWidget* now);
    // The form's size and the height of the menu bar and the toolbar above it.
    static QSize withBars(QSize form, const QMenuBar& menuBar, const QToolBar& toolBar);

    DataForm m_form;
    platform::gui::FormControls m_controls;
    std::unique_ptr<MENDATENFENSTER> m_menu;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QScrollArea* m_scroller = nullptr;
    QPointer<QWidget> m_lastInput;
    QMetaObject::Connection m_focusFollower;
    QWidget* m_searchField = nullptr;
    platform::gui::EnterKey m_enter;
    std::vector<PageRole> m_roles;
    bool m_closing = false;
    bool m_closed = false;
    bool m_checked = false;
    int m_pageNumber = 0;
    QString m_helpTopic;
};
