/*
 * Opens the order position form with a caption such as "Auftrag: 4711 KundenNr.: 123", the
 * customer number trimmed.
 */
#include "orders/dtadlgaufpos.h"

DTADLGAUFPOS::DTADLGAUFPOS(QWidget* owner, std::uint32_t recno, const QString& auftrag, const QString& kunNr,
                           const QString& modus)
    : DTADLGAUFPOS_VO(owner, recno, auftrag, modus)
{
    setWindowTitle(QStringLiteral("Auftrag: ") + auftrag + QStringLiteral(" KundenNr.: ") + kunNr.trimmed());
}
