#include "orders/order_totals.h"

#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "orders/document_totals.h"

namespace orders {

TotalsOutcome OrderTotals::run(const QString& auftrag)
{
    TotalsOutcome outcome;
    const DocumentLayout& layout = DocumentLayout::order();
    const CalculationSettings settings = CalculationSettings::read();
    dbMiet_Auf head;
    if (!DocumentTotals::seekHeader(head, layout, auftrag))
        return outcome;
    dbAuft_Art positions;
    DocumentTotals totals(layout, settings);
    if (!totals.compute(positions, auftrag, 0)) {
        outcome.refused = true;
        return outcome;
    }
    const Units gross = totals.net() + totals.vat();
    FieldGroup header;
    totals.setBucketFields(header);
    header.set(QStringLiteral("A_BRU_ANGE"), 2, gross);
    header.set(QStringLiteral("A_BRU_EURO"), 2, settings.secondCurrency(gross));
    header.set(QStringLiteral("A_NET_ANGE"), 2, totals.net());
    header.write(head);
    const bool missing = totals.showMissingValues();
    outcome.warned = totals.warned() || missing;
    return outcome;
}

} // namespace orders
