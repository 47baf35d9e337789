#include "shell/small_table_dialog.h"

#include "shell/record_writer.h"
#include "shell/winshell.h"

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;

SmallTableDialog::SmallTableDialog(const platform::gui::FormSpec& spec, QWidget* owner,
                                   std::unique_ptr<DBGRUNDSERVER> table, const SmallTable& small)
    : DataDialog(spec, owner, std::move(table))
    , m_page(new TablePage(small.pageSpec, *this, *this->table(), QStringLiteral("GRDBROWSER"), small.columns))
    , m_deleteIcon(small.deleteIcon)
{
    addPage(small.pageSymbol, QStringLiteral("Tabelle"), m_page);
    addCommands<SmallTableDialog>({{"PSHNEU", &SmallTableDialog::PSHNEU},
                                   {"PSHLOESCHEN", &SmallTableDialog::PSHLOESCHEN},
                                   {"PSHOK", &SmallTableDialog::PSHOK},
                                   {"PSHABBRUCH", &SmallTableDialog::PSHABBRUCH}});
    setDefaultCommand(QStringLiteral("PSHOK"));
    setHelpTopic(small.helpTopic);
    if (auto* shell = qobject_cast<WINSHELL*>(owner)) {
        shell->REGISTERCHILD(this);
        m_registered = true;
    }
}

SmallTableDialog::~SmallTableDialog()
{
    unregister();
}

void SmallTableDialog::unregister()
{
    if (!m_registered)
        return;
    m_registered = false;
    if (auto* shell = qobject_cast<WINSHELL*>(parentWidget()))
        shell->UNREGISTERCHILD(this);
}

void SmallTableDialog::PSHNEU()
{
    if (table()->append())
        table()->UNlock();
    grid()->setFocus();
}

void SmallTableDialog::PSHLOESCHEN()
{
    if (platform::gui::questionBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > ??? < löschen?"),
                                   MessageButtons::YesNo, m_deleteIcon)
        == MessageAnswer::Yes)
        RecordWriter(*table()).remove();
}

void SmallTableDialog::PSHOK()
{
    accept();
}

void SmallTableDialog::PSHABBRUCH()
{
    reject();
}

void SmallTableDialog::done(int result)
{
    unregister();
    DataDialog::done(result);
}
