// The cancellation dialog of an invoice: proposes the invoice's cancellation date, or today for a
// valid invoice, and hands back the user's choice in WAHL: 1 "STORNIEREN" with the date typed
// (STORNODATE; a text that is no date keeps the dialog open with a box), 2 "STORNIERUNG  AUFHEBEN",
// 3 "ABBRUCH" or the close box. The caller writes the result into the invoice.
#pragma once

#include "invoices/dlgrechstorno_vo.h"
#include "platform/runtime/date.h"

class DLGRECHSTORNO : public DLGRECHSTORNO_VO {
    Q_OBJECT
public:
    DLGRECHSTORNO(QWidget* owner, platform::runtime::Date stornoDate);

    int WAHL() const { return m_wahl; }
    platform::runtime::Date STORNODATE() const { return m_date; }

    void PSHSTORNO();
    void PSHSTORNORUECK();
    void PSHABBRUCH();

private:
    int m_wahl = 3;
    platform::runtime::Date m_date;
};
