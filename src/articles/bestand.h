// The stock booking object: books sold quantities against an article's stock record, collects the
// articles that fall below their minimum stock, and tells an article's remaining stock. A caller
// creates one object per task, assigns what the task needs, calls one operation and reads MELDUNG.
// It shows no box and keeps no table open between operations.
//
// Stock is kept only for an article with a stock record whose base stock (B_LA_GRUND) is above 0;
// every other article, and article id 0, books nothing and warns nothing.
//
// Typical uses:
//   invoice booked after printing:  RECHNUM, KUN_NO, KUN_NAM; ANGEBOT_ZEZEDAZO(); MELDUNG()
//   invoice cancelled:              RECHNUM; giveBackInvoice() (its cancellation taken back:
//                                   ANGEBOT_ZEZEDAZO() again)
//   one position added or changed:  ANZ (the quantity, or new − old), ART_ID, ART_NO;
//                                   ZEZEDAZO_ANZAHL_NEU(); MELDUNG()
//   position deleted or lowered:    the same with a negative ANZ: the quantity goes back into stock
//                                   through the same locked booking
//   quantity unchanged:             ART_ID, ART_NO; ZEZEDAZO_ANZAHL_ANZEIGEN(); MELDUNG()
//   remaining stock for display:    ART_ID; R_ART_BESTAND(); MELDUNG()
// A non-empty MELDUNG after a booking or a warning test is "; " + article number for each article
// below its minimum, in booking order; the caller shows it in the box "FEHLBESTAND!".
#pragma once

#include <QString>
#include <cstdint>

class dbBESTAND;

class BESTAND {
public:
    // Makes a new serial-number ident for the assigned article (the highest ident + 1, drawn under
    // the serial-number table's lock) with its first record; returns it and keeps it in IDENT.
    // Empty when the record could not be made.
    QString NEUE_IDENT_NO();
    BESTAND() = default;
    void RECHNUM(const QString& rechnum) { m_rechnum = rechnum; }
    // Books every position of the invoice RECHNUM that carries an article id.
    void ANGEBOT_ZEZEDAZO();
    // Books the quantities of every such position back into stock.
    void giveBackInvoice();
    // Books ANZ of the article ART_ID (the same as ZEZEDAZO_ANZAHL_NEU).
    void ANGEBOT_ZEZEDAZO_NEU_IDENT();
    // Books ANZ of the article ART_ID under its record lock, then tests its minimum stock (also
    // when the lock was refused and nothing was booked).
    void ZEZEDAZO_ANZAHL_NEU();
    const QString& MELDUNG() const { return m_meldung; }
    void KUN_NO(const QString& kunNo) { m_kunNo = kunNo; }
    const QString& IDENT() const { return m_ident; }
    void ART_NO(const QString& artNo) { m_artNo = artNo; }
    void ART_KURZ(const QString& artKurz) { m_artKurz = artKurz; }
    void HAENDLER(const QString& haendler) { m_haendler = haendler; }
    void ART_ID(std::uint32_t artId) { m_artId = artId; }
    void ANZ(double anz) { m_anz = anz; }
    void KUN_NAM(const QString& kunNam) { m_kunNam = kunNam; }
    // Replaces MELDUNG by the remaining stock of ART_ID with two decimals ("12,50"), or by
    // "Keine Vorgaben" when no stock is kept for it.
    void R_ART_BESTAND();
    // Tests the stored stock of ART_ID against its minimum without booking (ANZ is not used).
    void ZEZEDAZO_ANZAHL_ANZEIGEN();

private:
    // Books every position of RECHNUM with its quantity times `sign`.
    void bookInvoice(double sign);
    void book(dbBESTAND& stock);
    // Whether the stock of ART_ID, less `more` not yet booked, lies below its minimum.
    bool belowMinimum(dbBESTAND& stock, double more);
    void warn() { m_meldung += QStringLiteral("; ") + m_artNo; }

    QString m_rechnum;
    QString m_kunNo;
    QString m_kunNam;
    QString m_artNo;
    QString m_artKurz;
    QString m_haendler;
    std::uint32_t m_artId = 0;
    double m_anz = 0;
    QString m_ident;
    QString m_meldung;
};
