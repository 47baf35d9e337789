// The date check: shows today's date as the computer knows it and asks whether it is right.
// Show() gives 1 when the user confirms, 0 when not (after telling him to correct it).
#pragma once

#include "settings/dlgdatum_vo.h"

class DLGDATUM : public DLGDATUM_VO {
    Q_OBJECT
public:
    explicit DLGDATUM(QWidget* owner = nullptr);

    int Show() { return runModal(); }
    void PSHOK();
    void PSHABBRUCH();
    // Places the dialog in the middle of its owner, or of the screen without one.
    void CENTER();
};
