// The dunning-fee booking: shows the invoice's latest dunning level with its fee and takes the
// booking date and the fee to book. "Buchen / Ende" accepts both given or both empty (which clears a
// booked fee) and refuses a half entry with a box; "Abbruch", Escape and the close box leave WAHL 0.
// The dialog reads and writes no table: the caller writes DATUM and BETRAG when WAHL is 1.
#pragma once

#include "invoices/dlgmahngebuehrbuchen_vo.h"
#include "platform/runtime/date.h"

class DLGMAHNGEBUEHRBUCHEN : public DLGMAHNGEBUEHRBUCHEN_VO {
    Q_OBJECT
public:
    // What the fields show: the level text, its fee, the currency, the fee and the date booked so
    // far (day.month.year). An empty text leaves its field empty.
    struct Shown {
        QString stufe;
        QString mahnbetrag;
        QString waehrung;
        QString gebuehr;
        QString datum;
    };
    DLGMAHNGEBUEHRBUCHEN(QWidget* owner, const Shown& shown);

    int WAHL() const { return m_wahl; }
    platform::runtime::Date DATUM() const { return m_datum; }
    double BETRAG() const { return m_betrag; }

    void PSHOK();
    void PSHABBRUCH();

private:
    int m_wahl = 0;
    platform::runtime::Date m_datum;
    double m_betrag = 0;
};
