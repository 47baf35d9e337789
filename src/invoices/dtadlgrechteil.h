// The invoices made from one order (those whose I_AUFTRAG is the number given), listed in the
// order-number key; "RECHNUNGS-ANZEIGE" hands the current one to the main window's print entry.
// The order window opens it in the mode "AUFTRAG", the invoice window in "RECHVERW"; any other
// mode word ends the dialog before it shows. It writes nothing.
#pragma once

#include "invoices/dtadlgrechteil_vo.h"

class DTADLGRECHTEIL : public DTADLGRECHTEIL_VO {
    Q_OBJECT
public:
    struct Arguments {
        QString nummer;    // the order number the list is scoped to, used as passed
        QString kunNr;     // used as passed
        QString kunName;   // trimmed in the caption
        QString modusText; // trimmed in the caption
        QString modus;     // "AUFTRAG" or "RECHVERW", case included
    };

    // `invoices` null: the dialog opens its own invoice register.
    DTADLGRECHTEIL(QWidget* owner, std::unique_ptr<DBGRUNDSERVER> invoices, const Arguments& arguments);

    // Runs the dialog modally; at once 0 for a mode word it does not know.
    int Show();

    void PSHDRUCKEN();
    void PSHENDE();

private:
    bool m_known = true;
};
