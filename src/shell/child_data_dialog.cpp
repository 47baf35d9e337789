#include "shell/child_data_dialog.h"

#include "shell/record_refresh.h"
#include "shell/view_refresh.h"
#include "shell/winshell.h"

ChildDataDialog::ChildDataDialog(const platform::gui::FormSpec& spec, WINSHELL* owner,
                                 std::unique_ptr<DBGRUNDSERVER> table)
    : DataDialog(spec, owner, std::move(table)), m_registration(this, owner)
{
    // The data dialog's binding, shown beside the main window instead of in front of it.
    setModal(false);
    addCommands<ChildDataDialog>({{"PSHOK", &ChildDataDialog::PSHOK},
                                  {"PSHABBRUCH", &ChildDataDialog::PSHABBRUCH},
                                  {"PSHNEU", &ChildDataDialog::PSHNEU}});
    setDefaultCommand(QStringLiteral("PSHOK"));
    // It stays open beside the windows: what other stations store is shown as in a data window.
    new ViewRefresh(this, [this] {
        if (DBGRUNDSERVER* shown = this->table())
            RecordRefresh::reread(*shown);
    });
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
    m_registration.release();
}
