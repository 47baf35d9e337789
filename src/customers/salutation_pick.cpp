/*
 * Turns the outcome of the pick dialog into a single write of K_ANREDE.
 */
#include "customers/salutation_pick.h"

#include "shell/record_writer.h"
#include "util/dlgauswahl.h"
#include "util/filldlg.h"

// The caller makes sure that there is a current customer, as PSHANREDE does with EoF.
void pickSalutation(dbkunden& customers, QWidget* owner)
{
    dlgauswahl dialog(owner);
    dialog.sort(true);
    dialog.Fuell(FILLDLG().ANREDE());
    dialog.setWindowTitle(QStringLiteral(" A N R E D E "));
    dialog.Show();
    const QString chosen = dialog.rueck();
    RecordWriter(customers).write(QStringLiteral("K_ANREDE"), chosen.isEmpty() ? customers.K_ANREDE.value() : chosen);
}
