#include "shell/child_data_dialog.h"

#include "shell/winshell.h"

#include <QEvent>

ChildDataDialog::ChildDataDialog(const platform::gui::FormSpec& spec, WINSHELL* owner,
                                 std::unique_ptr<DBGRUNDSERVER> table)
    : DataDialog(spec, owner, std::move(table))
{
    // The data dialog's binding, shown beside the main window instead of in front of it.
    setModal(false);
    addCommands<ChildDataDialog>({{"PSHOK", &ChildDataDialog::PSHOK},
                                  {"PSHABBRUCH", &ChildDataDialog::PSHABBRUCH},
                                  {"PSHNEU", &ChildDataDialog::PSHNEU}});
    setDefaultCommand(QStringLiteral("PSHOK"));
    if (owner) {
        owner->REGISTERCHILD(this);
        m_registered = true;
    }
}

ChildDataDialog::~ChildDataDialog()
{
    unregister();
}

void ChildDataDialog::open(ChildDataDialog* dialog)
{
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->show();
}

void ChildDataDialog::PSHOK()
{
    accept();
}

void ChildDataDialog::PSHABBRUCH()
{
    reject();
}

void ChildDataDialog::PSHNEU()
{
    if (table() && table()->RECCOUNT() < 1 && table()->append())
        table()->UNlock();
}

void ChildDataDialog::done(int result)
{
    if (!mayClose())
        return;
    DataDialog::done(result);
    unregister();
}

bool ChildDataDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_registered && shell())
        shell()->SETCHILD(this);
    return DataDialog::event(event);
}

WINSHELL* ChildDataDialog::shell() const
{
    // While the main window is destroyed, its children go when it is no WINSHELL any more.
    return qobject_cast<WINSHELL*>(parentWidget());
}

void ChildDataDialog::unregister()
{
    if (!m_registered)
        return;
    m_registered = false;
    if (WINSHELL* owner = shell())
        owner->UNREGISTERCHILD(this);
}
