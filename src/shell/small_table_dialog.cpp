/*
 * Runs a list page over one table and optionally an edit page beside it. Buttons act on the
 * table's current record, and which of them are enabled follows the selected page.
 */
#include "shell/small_table_dialog.h"

#include "shell/record_writer.h"

#include <QPushButton>

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;

// The parameter `table` is moved into the base class first, so the page must take the table from
// this->table().
SmallTableDialog::SmallTableDialog(const platform::gui::FormSpec& spec, QWidget* owner,
                                   std::unique_ptr<DBGRUNDSERVER> table, const SmallTable& small)
    : DataDialog(spec, owner, std::move(table))
    , m_page(new TablePage(small.pageSpec, *this, *this->table(), QStringLiteral("GRDBROWSER"), small.columns))
    , m_deleteIcon(small.deleteIcon)
    , m_deleteQuestion(small.deleteQuestion)
    , m_registration(this, small.registered ? owner : nullptr)
{
    // The list has to be added first: followPage recognises it by index 0.
    addPage(small.pageSymbol, QStringLiteral("Tabelle"), m_page);
    addCommands<SmallTableDialog>({{"PSHNEU", &SmallTableDialog::PSHNEU},
                                   {"PSHLOESCHEN", &SmallTableDialog::PSHLOESCHEN},
                                   {"PSHOK", &SmallTableDialog::PSHOK},
                                   {"PSHABBRUCH", &SmallTableDialog::PSHABBRUCH}});
    setDefaultCommand(QStringLiteral("PSHOK"));
    setHelpTopic(small.helpTopic);
}

void SmallTableDialog::addEditPage(const QString& symbol, const QString& label, platform::gui::FormPage* page)
{
    addPage(symbol, label, page);
    // What was typed is saved on a page change, before the buttons are switched.
    connect(pages(), &platform::gui::TabPages::selectedChanged, this, [this] {
        SAVEWIN();
        followPage();
    });
    // No change of page has been signalled yet, so the buttons get their first state here.
    followPage();
}

void SmallTableDialog::followPage()
{
    const bool list = pages()->selected() == 0;
    control<QPushButton>(QStringLiteral("PSHNEU"))->setEnabled(!list);
    control<QPushButton>(QStringLiteral("PSHLOESCHEN"))->setEnabled(list);
}

void SmallTableDialog::PSHNEU()
{
    // A successful append leaves the new record locked; it is released at once, so it isn't held
    // while the user types.
    if (table()->append())
        table()->UNlock();
    grid()->setFocus();
}

void SmallTableDialog::PSHLOESCHEN()
{
    if (platform::gui::questionBox(QStringLiteral("L Ö S C H E N !"), m_deleteQuestion, MessageButtons::YesNo,
                                   m_deleteIcon)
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
    // The registration is given up before the base class ends the dialog, whatever the result.
    m_registration.release();
    DataDialog::done(result);
}
