/*
 * Opens the confirmation editor on one record, chosen by its record number. editTemplate() first
 * finds the template's number, then runs the same editor on it.
 */
#include "shell/dtadlgbestaetigung.h"

#include "db/documents/dbbestaeti.h"

DTADLGBESTAETIGUNG::DTADLGBESTAETIGUNG(QWidget* owner, const QString& rechnum, std::uint32_t recno)
    : RE_DTADLGBESTAETIGUNG_VO(owner)
{
    addCommands<DTADLGBESTAETIGUNG>({{"PSHOK", &DTADLGBESTAETIGUNG::PSHOK}});
    setDefaultCommand(QStringLiteral("PSHOK"));
    setHelpTopic(QStringLiteral("Bestaetigung"));
    setWindowTitle(rechnum == dbBestaeti::kTemplateNumber ? QStringLiteral("Bestätigungsvorlage")
                                                          : QStringLiteral("Bestätigung für :") + rechnum);
    // Moves the form's own table to the record, independently of the table the caller searched.
    table()->GoTo(recno);
}

void DTADLGBESTAETIGUNG::PSHOK()
{
    accept();
}

void DTADLGBESTAETIGUNG::editTemplate(QWidget* owner)
{
    std::uint32_t recno = 0;
    {
        // The block closes this search table before the editor opens; only the record number
        // outlives it.
        dbBestaeti confirmations;
        if (confirmations.GoToTemplate())
            recno = confirmations.RECNO();
        confirmations.Close();
    }
    // Zero means the template was not reached, since records count from 1.
    if (recno == 0)
        return;
    DTADLGBESTAETIGUNG editor(owner, dbBestaeti::kTemplateNumber, recno);
    editor.Show();
}
