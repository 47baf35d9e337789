/*
 * Lets the user pick one of the tones known to the dunning levels from a sorted list and returns
 * it trimmed.
 */
#include "dunning/tone_pick.h"

#include "dunning/dunning_levels.h"
#include "util/dlgauswahl.h"

namespace dunning {

QString pickTone(QWidget* owner)
{
    dlgauswahl pick(owner);
    pick.sort(true);
    PickList tones;
    for (const QString& tone : DunningLevels::tones())
        tones.emplace_back(tone);
    pick.Fuell(tones);
    pick.setWindowTitle(QStringLiteral(" Vorlage  "));
    pick.Show();
    return pick.rueck().trimmed();
}

} // namespace dunning
