// The VAT exchange: every article whose VAT rate is the old rate gets the new one. Both rates are
// picked from the VAT-rate table; "MwSt - Liste" opens that table's dialog to enter a new rate
// first. Refused while the article table is open anywhere (ArticleBulkRun).
#pragma once

#include "articles/dlgmwstartikel_vo.h"

class DLGMWSTARTIKEL : public DLGMWSTARTIKEL_VO {
    Q_OBJECT
public:
    explicit DLGMWSTARTIKEL(QWidget* owner);

    int Show() { return runModal(); }

    void PSHALT();
    void PSHNEU();
    void PSHAUSTAUSCH();
    // The VAT-rates dialog, through the main window's command.
    void PSHLISTE();
    void PSHABBRUCH();

private:
    void pickInto(const char* field);
    // "Austausch" is usable once both rates are picked.
    void followInput();
};
