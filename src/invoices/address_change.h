// The three addresses of an invoice: the invoice customer I_KUNNR (with the register's name
// I_KUNNAME), the delivery-note customer I_LIEFKUN and the confirmation customer I_BESTKUN. The
// customer display shows the address and lets the user choose another customer, asking first when
// the invoice has gone through steps already. A number is written only when it really changes; the
// register's name keeps the one form the name search finds ("Last [Ext] First").
#pragma once

#include "db/documents/dbruriverw.h"

#include <functional>

class ConfirmationActions;
class DunningActions;

class AddressChange {
public:
    AddressChange(QWidget& window, dbRURIVerw& invoices, std::function<bool()> saveWin,
                  ConfirmationActions& confirmations, DunningActions& dunning);

    // `kind` "R" invoice, "L" delivery note, "B" confirmation. True when a customer number was
    // written.
    bool ANSCHRIFTAENDERUNG(const QString& kind);
    // Fills an empty delivery-note or confirmation customer with the invoice customer.
    void LEERE_KUNDENNUMMERN();

private:
    QString field(const char* name) const;

    QWidget& m_window;
    dbRURIVerw& m_invoices;
    std::function<bool()> m_saveWin;
    ConfirmationActions& m_confirmations;
    DunningActions& m_dunning;
};
