// The calculation object: every total the system shows or prints for an order or an invoice, and
// every invoice made from an order, comes from here. An object does its whole work in its
// constructor (opening and closing its own tables, showing its own boxes) and is then read and
// dropped.
//
// Mode pairs (letters compared without regard to case):
//   "A", "R"  order totals of the order `nummer`                        (AUFT_RURI)
//   "R", "R"  invoice totals of the invoice `nummer`                    (RECHN_RURI)
//   "R", "N"  a new invoice from the order `nummer`, then its totals   (RECHN_NEU, RECHN_RURI)
//   anything else, or an empty number: the box "Falscher Aufruf!!." and FEHLER
//
// Results:
//   RECHNUMM  "R", "N" only: the new invoice's number. Non-empty means the invoice was made and is
//             complete, whatever FEHLER says: set the order's status, print and book its stock
//             exactly once for it. Empty: no invoice exists (nothing of it was left in the tables).
//   FEHLER    a problem was reported to the user or the work was not done: a wrong call, a refused
//             document (more than five VAT rates), an invoice that could not be made, or a warning
//             of the totals (see warned()).
//   warned()  a totals run warned (more than three VAT rates, missing units, prices, quantities or
//             rates, a negative credit) and still computed and wrote its totals. FEHLER with
//             warned() true is a warning, not a failure.
//
// Totals are written only where a computed value differs from the stored one: recomputing an
// unchanged document takes no lock and writes nothing. Amounts are exact decimal cents; rounding
// is half away from zero, VAT per bucket.
#pragma once

#include <QString>

class AUF_RURI {
public:
    AUF_RURI(const QString& nummer, const QString& modus1, const QString& modus2);

    // A new invoice from the order `auftrag`; sets RECHNUMM when it was made. True on failure.
    bool RECHN_NEU(const QString& auftrag);
    const QString& RECHNUMM() const { return m_rechnumm; }
    // The totals of the invoice `rechnum`; true when a box was shown.
    bool RECHN_RURI(const QString& rechnum);
    // The totals of the order `auftrag`; true when a box was shown.
    bool AUFT_RURI(const QString& auftrag);
    bool FEHLER() const { return m_fehler; }

    bool warned() const { return m_warned; }

private:
    void makeInvoice(const QString& auftrag);

    QString m_rechnumm;
    bool m_fehler = false;
    bool m_warned = false;
};
