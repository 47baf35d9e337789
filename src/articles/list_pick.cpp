/*
 * Runs the modal sorted pick list and returns its answer as text; rate texts are turned into
 * numbers by rateOfText.
 */
#include "articles/list_pick.h"

#include "util/rate_text.h"
#include "util/dlgauswahl.h"

QString pickSorted(QWidget* owner, const PickList& entries, const QString& caption)
{
    dlgauswahl dialog(owner);
    dialog.sort(true);
    dialog.Fuell(entries);
    dialog.setWindowTitle(caption);
    dialog.Show();
    return dialog.rueck();
}

double rateOf(const QString& picked)
{
    return rateOfText(picked);
}
