/*
 * Records which button was pressed and ends the dialog. Each handler sets m_wahl before done(0);
 * the result code is the same for all three, so only WAHL() tells the choices apart.
 */
#include "dunning/dlgmahngrundauswahl.h"

DLGMAHNGRUNDAUSWAHL::DLGMAHNGRUNDAUSWAHL(QWidget* owner)
    : DLGMAHNGRUDAUSWAHL_VO(owner)
{
    bindCommands<DLGMAHNGRUNDAUSWAHL>({{"PSHNEU", &DLGMAHNGRUNDAUSWAHL::PSHNEU},
                                       {"PSHINKASSO", &DLGMAHNGRUNDAUSWAHL::PSHINKASSO},
                                       {"PSHABBRUCH", &DLGMAHNGRUNDAUSWAHL::PSHABBRUCH}});
}

void DLGMAHNGRUNDAUSWAHL::PSHNEU()
{
    m_wahl = kNeu;
    done(0);
}

void DLGMAHNGRUNDAUSWAHL::PSHINKASSO()
{
    m_wahl = kInkasso;
    done(0);
}

void DLGMAHNGRUNDAUSWAHL::PSHABBRUCH()
{
    m_wahl = 0;
    done(0);
}
