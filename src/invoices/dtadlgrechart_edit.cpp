/*
 * Puts the invoice number and the article's stock into the position editor's title, working the
 * stock out anew at each showing.
 */
#include "invoices/dtadlgrechart_edit.h"

#include "articles/bestand.h"
#include "db/master/dbbestand.h"

DTADLGRECHART_EDIT::DTADLGRECHART_EDIT(QWidget* owner, std::uint32_t recno, const QString& rechNr,
                                       const QString& /*kunNr*/, const QString& modus)
    : DTADLGRECHART_EDIT_VO(owner, recno, rechNr, modus)
    , m_rechNr(rechNr)
    , m_empty(modus.trimmed().toUpper() == QLatin1String("LEER"))
{
}

QString DTADLGRECHART_EDIT::caption() const
{
    QString stock = dbBESTAND::kKeineVorgaben;
    // At the end of the table there is no record to read; 0 then stands for no article and keeps
    // the default text.
    const double artId = table()->EoF() ? 0 : table()->FIELDGET("A_ART_ID").toNumber();
    if (!m_empty && artId != 0) {
        BESTAND bestand;
        // MELDUNG reports on the article set by ART_ID and read by R_ART_BESTAND, so the order of
        // the three calls matters.
        bestand.ART_ID(std::uint32_t(artId));
        bestand.R_ART_BESTAND();
        stock = bestand.MELDUNG();
    }
    return QStringLiteral("RECHNUNG: ") + m_rechNr + QStringLiteral("  Aktueller Bestand:  ") + stock;
}

void DTADLGRECHART_EDIT::showEvent(QShowEvent* event)
{
    setWindowTitle(caption());
    DTADLGRECHART_EDIT_VO::showEvent(event);
}
