/*
 * Books quantities against stock records and gathers warnings, with the members serving as
 * parameters: book() and belowMinimum() read the article id, and book() the quantity too, from the
 * object. An invoice booking overwrites these members for each position, so afterwards they hold
 * the last position's values. Warnings are appended to MELDUNG and no booking clears it, which is
 * why each task takes a new object.
 */
#include "articles/bestand.h"

#include "db/master/dbar_id_sn.h"
#include "db/master/dbbestand.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/keylookup.h"
#include "util/runden.h"

QString BESTAND::NEUE_IDENT_NO()
{
    dbAR_ID_SN serials;
    dbAR_ID_SN::Position position;
    position.artId = m_artId;
    position.rechNr = m_rechnum;
    position.artKurz = m_artKurz;
    position.haendler = m_haendler;
    position.kunNr = m_kunNo;
    m_ident = serials.Used() ? serials.drawPositionIdent(position) : QString();
    return m_ident;
}

void BESTAND::ANGEBOT_ZEZEDAZO()
{
    bookInvoice(1);
}

void BESTAND::giveBackInvoice()
{
    bookInvoice(-1);
}

void BESTAND::bookInvoice(double sign)
{
    const QString key = db::numberKey(m_rechnum);
    if (key.isEmpty())
        return;
    dbRuri_Art positions;
    if (!positions.Used() || !positions.SETORDER(QStringLiteral("RA01")) || !positions.SEEK(key))
        return;
    dbBESTAND stock;
    // The order RA01 keeps an invoice's positions together, so the walk ends at the first other
    // number. Both sides pass through numberKey and are compared in the same form.
    while (!positions.EoF() && db::numberKey(positions.A_RECHNR.value()) == key) {
        m_ident.clear();
        m_artId = static_cast<std::uint32_t>(positions.A_ART_ID.value());
        // A position of 3 pieces is booked as 3, and as -3 when the invoice is given back.
        m_anz = sign * positions.A_ANZAHL.value();
        m_artNo = positions.A_ART_NR.value();
        m_artKurz = positions.A_KURZTEXT.value();
        m_haendler = positions.A_INFO1.value();
        // Positions without an article id drop out inside book().
        book(stock);
        positions.Skip();
    }
}

void BESTAND::ANGEBOT_ZEZEDAZO_NEU_IDENT()
{
    ZEZEDAZO_ANZAHL_NEU();
}

void BESTAND::ZEZEDAZO_ANZAHL_NEU()
{
    if (m_artId == 0)
        return;
    dbBESTAND stock;
    book(stock);
}

void BESTAND::R_ART_BESTAND()
{
    if (m_artId == 0) {
        m_meldung = dbBESTAND::kKeineVorgaben;
        return;
    }
    dbBESTAND stock;
    m_meldung = stock.remainingStock(m_artId);
}

void BESTAND::ZEZEDAZO_ANZAHL_ANZEIGEN()
{
    if (m_artId == 0)
        return;
    dbBESTAND stock;
    if (belowMinimum(stock, 0))
        warn();
}

void BESTAND::book(dbBESTAND& stock)
{
    if (m_artId == 0 || !stock.Used())
        return;
    switch (stock.book(m_artId, m_anz)) {
    case dbBESTAND::Booking::NotKept:
    case dbBESTAND::Booking::Booked:
        break;
    case dbBESTAND::Booking::BelowMinimum:
        warn();
        break;
    case dbBESTAND::Booking::Failed:
        // Nothing was booked here, so the stored stock lacks this quantity; it is passed along to
        // test the stock as it would be after the booking.
        if (belowMinimum(stock, m_anz))
            warn();
        break;
    }
}

bool BESTAND::belowMinimum(dbBESTAND& stock, double more)
{
    if (!stock.Used() || !stock.seekArticle(m_artId))
        return false;
    const double received = stock.B_LA_GRUND.value().toNumber();
    if (received <= 0)
        return false;
    // Rounded as the fields store them, so a rest equal to the minimum never counts as below.
    const double sold = RUNDEN(stock.B_LA_IST.value().toNumber() + more, 2);
    // With 10 received, 7.50 sold and 0.50 more, the rest is 2.00 and does not fall below a
    // minimum of 2; with 0.51 more it is 1.99 and does.
    return RUNDEN(received - sold, 2) < RUNDEN(stock.B_LA_MIN.value().toNumber(), 2);
}
