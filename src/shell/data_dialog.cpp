/*
 * Joins a modal dialog to a DataForm: the form holds table, pages and commands, while the dialog
 * supplies the controls and the moments to save and check.
 */
#include "shell/data_dialog.h"

#include "admin/help_topic.h"

#include <QPushButton>

DataDialog::DataDialog(const platform::gui::FormSpec& spec, QWidget* owner, std::unique_ptr<DBGRUNDSERVER> table)
    : ModalDialog(spec, owner)
    , m_form(std::move(table))
{
    m_form.attach(controls());
    m_form.commands().add<DataDialog>(this, {{"PSHHILFE", &DataDialog::PSHHILFE}});
    // Buttons reach their commands by name through command(), so a derived constructor can add its
    // own afterwards.
    controls().bindButtons([this](const QString& name) { return command(name); });
}

DataDialog::~DataDialog() = default;

platform::gui::CommandTable::Run DataDialog::command(const QString& name) const
{
    return m_form.commands().find(name);
}

void DataDialog::addPage(const QString& symbol, const QString& label, platform::gui::FormPage* page)
{
    m_form.addPage(symbol, label, page);
}

void DataDialog::setDefaultCommand(const QString& name)
{
    controls().forEach([&name](const platform::gui::ControlSpec& spec, QWidget* widget) {
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const bool isDefault = name.compare(QString::fromUtf8(spec.name), Qt::CaseInsensitive) == 0;
            // Auto-default is switched off for the others too, since Qt would otherwise make such
            // a button the default while it has the focus.
            button->setAutoDefault(isDefault);
            button->setDefault(isDefault);
        }
    });
}

void DataDialog::PSHHILFE()
{
    if (!m_helpTopic.isEmpty())
        showHelpTopic(this, m_helpTopic);
}

void DataDialog::done(int result)
{
    // Saved before the base class ends the dialog, while the controls still hold the typed text.
    SAVEWIN();
    ModalDialog::done(result);
}

void DataDialog::showEvent(QShowEvent* event)
{
    ModalDialog::showEvent(event);
    // Checked at the first show only: by then the derived constructors have added their pages and
    // commands, which this class's constructor could not yet see.
    if (m_checked)
        return;
    m_checked = true;
    m_form.checkButtons(controls(), *this);
}
