// The surcharge and discount dialog: raises or lowers the net unit prices of an order's positions
// by one percentage, of all positions or only of those not marked "Kein Rabatt". The new prices
// are stored at once; the caller recomputes the order's totals afterwards.
#pragma once

#include "orders/dlgzu_ab_vo.h"

class DLGZUAB : public DLGZU_AB_VO {
    Q_OBJECT
public:
    // With an empty order number the dialog closes before it is shown.
    DLGZUAB(QWidget* owner, const QString& auftrag);

    int Show() { return runModal(); }

    void PSHPLUS();
    void PSHMINUS();
    // Asks, recalculates and closes; a percentage of 0 or a No keeps the dialog open.
    void PSHOK();
    void PSHABBRUCH();

    // Every position of the order (cWas "A") or those not marked "Kein Rabatt" ("R") gets its price
    // raised ("+") or lowered ("-") by the percentage, each amount rounded to cents. A position
    // whose lock is refused keeps its price.
    void RECHNE(double prozent, const QString& was, const QString& vorzeichen);

private:
    QString m_auftrag;
};
