#include "shell/data_window.h"

#include "admin/help_topic.h"
#include "platform/gui/form_builder.h"
#include "platform/gui/message_service.h"
#include "shell/record_refresh.h"
#include "shell/record_writer.h"
#include "shell/view_refresh.h"
#include "shell/winshell.h"
#include "util/system_helpers.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

using platform::gui::FormBuilder;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

// The first control of the page that takes the focus by Tab.
void focusFirstControl(QWidget* page)
{
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
            child->setFocus();
            return;
        }
    }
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
    form->setMinimumSize(FormBuilder::toPixels(spec.size));
    layout->addWidget(form);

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
    if (m_form.pages())
        connect(m_form.pages(), &platform::gui::TabPages::selectedChanged, this, &DataWindow::trackPage);
    new ViewRefresh(this, [this] {
        if (!m_closing)
            refreshViews();
    });
}

void DataWindow::refreshViews()
{
    RecordRefresh::reread(table());
}

DataWindow::~DataWindow() = default;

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
        focusFirstControl(pages().page(index));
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
        showHelpTopic(m_helpTopic);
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
    const QString command = name.trimmed().toUpper();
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
        if (recordItemEnabled(kNew))
            NEUEINGABE();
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

void DataWindow::showEvent(QShowEvent* event)
{
    ShellChildWindow::showEvent(event);
    if (m_checked)
        return;
    m_checked = true;
    m_form.checkButtons(m_controls, *this);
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
