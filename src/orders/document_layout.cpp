/*
 * Supplies the two field maps that let one totals run serve both orders and invoices.
 */
#include "orders/document_layout.h"

namespace orders {

// The map is a function static, so callers such as DocumentTotals may keep a reference to it.
// Empty discount names make hasDiscounts() false, which keeps discount fields from being read or
// written.
const DocumentLayout& DocumentLayout::order()
{
    static const DocumentLayout layout{
        .headerTag = QStringLiteral("MA03"),
        .headerNumber = QStringLiteral("A_AUFTRAG"),
        .positionTag = QStringLiteral("AA01"),
        .positionNumber = QStringLiteral("A_AUFTRAG"),
        .unitPrice = QStringLiteral("A_PREIS"),
        .lineTotal = QStringLiteral("A_LEER4"),
        .noDiscount = {},
        .lineDiscount = {},
        .prefix = QStringLiteral("A"),
        .missingTitle = QStringLiteral("INFO-AUFTRAGSBERECHNUNG!"),
    };
    return layout;
}

const DocumentLayout& DocumentLayout::invoice()
{
    // The prefix builds the header's bucket names: bucket 1 has its rate in I_1_MWST and its VAT
    // in I_S1_MWST.
    static const DocumentLayout layout{
        .headerTag = QStringLiteral("I03"),
        .headerNumber = QStringLiteral("I_RECHNUM"),
        .positionTag = QStringLiteral("RA01"),
        .positionNumber = QStringLiteral("A_RECHNR"),
        .unitPrice = QStringLiteral("A_GRUND_PR"),
        .lineTotal = QStringLiteral("A_END_PR"),
        .noDiscount = QStringLiteral("A_LEER2"),
        .lineDiscount = QStringLiteral("A_RAB_SUM"),
        .prefix = QStringLiteral("I"),
        .missingTitle = QStringLiteral("INFO-RECHNUNGSBERECHNUNG!"),
    };
    return layout;
}

} // namespace orders
