#include "shell/data_window.h"

#include "admin/help_topic.h"
#include "platform/gui/form_builder.h"
#include "platform/gui/form_page.h"
#include "platform/gui/form_stretch.h"
#include "platform/gui/message_service.h"
#include "platform/gui/mnemonics.h"
#include "shell/record_refresh.h"
#include "shell/record_writer.h"
#include "shell/view_refresh.h"
#include "shell/winshell.h"
#include "util/system_helpers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using platform::gui::FormBuilder;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

// The field of the page the user types into first.
void focusFirstInput(QWidget* page, bool emptyFirst)
{
    if (QWidget* input = platform::gui::firstInput(*page, emptyFirst))
        input->setFocus(Qt::TabFocusReason);
    else
        page->setFocus();
}

} // namespace

DataWindow::DataWindow(WINSHELL* owner, const platform::gui::FormSpec& spec, std::unique_ptr<DBGRUNDSERVER> table)
    : ShellChildWindow(owner)
    , m_form(std::move(table))
{
    setObjectName(spec.name);
    setWindowTitle(spec.caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    layout->setMenuBar(m_menuBar);
    m_toolBar = new QToolBar(this);
    layout->addWidget(m_toolBar);
    auto* form = new QWidget(this);
    m_controls = FormBuilder::build(spec, form);
    form->setMinimumSize(FormBuilder::fitTexts(form, FormBuilder::toPixels(spec.size)));
    platform::gui::FormStretch::install(*form, form->minimumSize());
    // A window smaller than its form (a small screen, a large font) scrolls it.
    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setWidget(form);
    layout->addWidget(m_scroller);

    m_form.attach(m_controls);
    m_form.commands().add<DataWindow>(this, {{"PSHENDE", &DataWindow::PSHENDE},
                                             {"PSHDRUCKEN", &DataWindow::PSHDRUCKEN},
                                             {"PSHHILFE", &DataWindow::PSHHILFE}});
    m_controls.bindButtons([this](const QString& name) { return command(name); });
    m_menu = std::make_unique<MENDATENFENSTER>(m_menuBar, m_toolBar, this, owner);
    // The keys of the active window only: several data windows may be open side by side.
    for (QAction* action : m_menu->itemActions()) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    if (m_form.pages()) {
        connect(m_form.pages(), &platform::gui::TabPages::selectedChanged, this, &DataWindow::trackPage);
        // F1 to F9 choose the pages: Tab never stops on the tab bar.
        m_form.pages()->widget()->setFocusPolicy(Qt::NoFocus);
        m_form.pages()->widget()->tabBar()->setFocusPolicy(Qt::NoFocus);
    }
    m_focusFollower = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
    new ViewRefresh(this, [this] {
        if (!m_closing)
            refreshViews();
    });
}

void DataWindow::refreshViews()
{
    RecordRefresh::reread(table());
}

DataWindow::~DataWindow()
{
    // The focus moves while the widgets below go, when this is no data window any more.
    disconnect(m_focusFollower);
}

platform::gui::CommandTable::Run DataWindow::command(const QString& name) const
{
    return m_form.commands().find(name);
}

void DataWindow::addPage(const QString& symbol, const QString& label, platform::gui::FormPage* page, PageKind kind,
                         const QString& helpTopic)
{
    m_roles.push_back({kind, helpTopic});
    m_form.addPage(symbol, label, page);
}

void DataWindow::trackPage(int index)
{
    if (m_closing || index < 0 || index >= static_cast<int>(m_roles.size()))
        return;
    SAVEWIN();
    const PageRole& role = m_roles[static_cast<std::size_t>(index)];
    const bool list = role.kind == PageKind::List;
    for (int id : {kTop, kBack, kNext, kEnd, kDelete})
        m_menu->action(id)->setEnabled(list);
    m_menu->action(kNew)->setEnabled(role.kind == PageKind::Edit);
    if (m_pageNumber == index + 1)
        return;
    m_pageNumber = index + 1;
    m_helpTopic = role.helpTopic;
    if (!list)
        focusFirstInput(pages().page(index), false);
}

void DataWindow::followFocus(QWidget* now)
{
    if (!now || m_closing)
        return;
    // A page given the focus (after a command) hands it on, as a dialog page does: to the control
    // of the page the user last worked in, else to its first field.
    if (auto* page = qobject_cast<platform::gui::FormPage*>(now); page && isAncestorOf(page)) {
        QWidget* input = m_lastInput && page->isAncestorOf(m_lastInput) && m_lastInput->isEnabled()
                             ? m_lastInput.data()
                             : platform::gui::firstInput(*page);
        if (input)
            input->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only the window in front follows its user: a window closing over it hands the focus on to a
    // control of this one that the user never chose.
    if (now != this && isAncestorOf(now)) {
        if (owner() && owner()->activeChild() == this)
            m_lastInput = now;
        return;
    }
    // The window or its frame took the focus (the window came to the front again, a dialog over it
    // closed): the control the user worked in gets it back, else the page's first field.
    if (now != this && now != parentWidget())
        return;
    if (!restoreFocus() && m_form.pages() && pages().selected() >= 0)
        focusFirstInput(pages().page(pages().selected()), false);
}

bool DataWindow::restoreFocus()
{
    if (!m_lastInput || !m_lastInput->isVisibleTo(this) || !m_lastInput->isEnabled())
        return false;
    m_lastInput->setFocus(Qt::OtherFocusReason);
    return true;
}

bool DataWindow::recordItemEnabled(int id) const
{
    return m_menu->action(id)->isEnabled();
}

void DataWindow::PSHENDE()
{
    m_closing = true;
    close();
}

void DataWindow::PSHHILFE()
{
    if (!m_helpTopic.isEmpty())
        showHelpTopic(this, m_helpTopic);
}

void DataWindow::selectPage(const QString& command)
{
    const int number = command.mid(6).toInt();
    if (number >= 1 && number <= pages().count()) {
        pages().select(number - 1);
        return;
    }
    platform::gui::MessageService::current().showBox(
        {QString(),
         QStringLiteral("Es gibt nur ") + QString::number(pages().count())
             + QStringLiteral(" Laschen!\r\nIn menData_vo ist ein Fehler..."),
         MessageButtons::Ok, MessageIcon::Stop});
}

void DataWindow::MENUCOMMAND(const QString& name)
{
    runMenuCommand(name.trimmed().toUpper());
    // A command given on the list page leaves the focus in the search field; on another page the
    // page's own focus stands (a new record's first field).
    if (m_searchField && !m_closing && m_form.pages() && pages().selected() >= 0
        && m_roles[std::size_t(pages().selected())].kind == PageKind::List)
        m_searchField->setFocus();
}

void DataWindow::runMenuCommand(const QString& command)
{
    if (command.left(6) == QLatin1String("PSHTAB")) {
        selectPage(command);
    } else if (command == QLatin1String("PSHTOP")) {
        if (recordItemEnabled(kTop) && SAVEWIN()) {
            table().GoTop();
            refreshViews();
        }
    } else if (command == QLatin1String("PSHEND")) {
        if (recordItemEnabled(kEnd) && SAVEWIN()) {
            table().GoBottom();
            refreshViews();
        }
    } else if (command == QLatin1String("PSHNEXT")) {
        if (!recordItemEnabled(kNext))
            return;
        if (table().EoF())
            DoneBeep();
        else if (SAVEWIN())
            table().Skip(1);
    } else if (command == QLatin1String("PSHRUECK")) {
        if (!recordItemEnabled(kBack))
            return;
        if (table().BoF())
            DoneBeep();
        else if (SAVEWIN())
            table().Skip(-1);
    } else if (command == QLatin1String("PSHDRUCKEN")) {
        PSHDRUCKEN();
    } else if (command == QLatin1String("PSHLOESCHEN")) {
        if (recordItemEnabled(kDelete))
            PSHLOESCHEN();
    } else if (command == QLatin1String("PSHNEU")) {
        if (!recordItemEnabled(kNew))
            return;
        NEUEINGABE();
        // The new record's first empty field, on the page the window shows now.
        if (!m_closing && pages().selected() >= 0)
            focusFirstInput(pages().page(pages().selected()), true);
    }
}

void DataWindow::PSHLOESCHEN()
{
    if (platform::gui::questionBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > ??? < löschen?"),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        == MessageAnswer::Yes)
        deleteCurrent();
}

bool DataWindow::deleteCurrent()
{
    return RecordWriter(table()).remove();
}

QSize DataWindow::withBars(QSize form, const QMenuBar& menuBar, const QToolBar& toolBar)
{
    return {std::max(form.width(), menuBar.sizeHint().width()),
            menuBar.sizeHint().height() + toolBar.sizeHint().height() + form.height()};
}

QSize DataWindow::sizeHint() const
{
    // The whole form in view, the scroll area taking no room of its own.
    return withBars(m_scroller->widget()->minimumSize(), *m_menuBar, *m_toolBar);
}

QSize DataWindow::sizeFor(const platform::gui::FormSpec& spec)
{
    QWidget form;
    FormBuilder::build(spec, &form);
    QMenuBar menuBar;
    menuBar.addMenu(QStringLiteral("&Dateien"));
    QToolBar toolBar;
    toolBar.addAction(toolBar.style()->standardIcon(QStyle::SP_FileIcon), QString());
    return withBars(FormBuilder::fitTexts(&form, FormBuilder::toPixels(spec.size)), menuBar, toolBar);
}

void DataWindow::showEvent(QShowEvent* event)
{
    ShellChildWindow::showEvent(event);
    if (m_checked)
        return;
    m_checked = true;
    m_form.checkButtons(m_controls, *this);
    resolveMnemonics();
}

void DataWindow::resolveMnemonics()
{
    // Alt+letter reaches the main window's menu bar, this window's, its buttons and those of the
    // page in view alike: each needs a letter of its own, the menu bars' coming first.
    QSet<QChar> shell;
    if (owner() && owner()->menuWidget())
        shell = platform::gui::menuBarLetters(*owner()->menuWidget());
    platform::gui::MnemonicScope(shell).resolveMenu(*m_menuBar);
    platform::gui::MnemonicScope own(shell + platform::gui::menuBarLetters(*m_menuBar));
    own.resolveButtons(*m_scroller->widget(), [](const QWidget* widget) {
        return qobject_cast<const platform::gui::FormPage*>(widget) != nullptr;
    });
    if (m_form.pages())
        for (const platform::gui::FormPage* page : pages().pages())
            platform::gui::MnemonicScope(own.taken()).resolveButtons(*page);
}

bool DataWindow::event(QEvent* event)
{
    m_enter.note(*event);
    return ShellChildWindow::event(event);
}

void DataWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_enter.handle(*event, *this, [this] { focusNextChild(); }))
        return;
    // Escape closes the window, but never over what the user has typed and not yet stored.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !m_form.pending()) {
        event->accept();
        PSHENDE();
        return;
    }
    ShellChildWindow::keyPressEvent(event);
}

void DataWindow::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    m_closing = true;
    m_closed = true;
    SAVEWIN();
    ShellChildWindow::closeEvent(event);
    table().Close();
}
