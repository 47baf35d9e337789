/*
 * Supplies the order side of a totals run: it opens the order tables and sets gross,
 * second-currency gross and net. No credit or payment enters here, so the header goes unread and
 * nothing is kept between calls.
 */
#include "orders/order_totals.h"

#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "orders/document_totals.h"

namespace orders {

std::unique_ptr<DBGRUNDSERVER> OrderTotals::openHeader()
{
    return std::make_unique<dbMiet_Auf>();
}

std::unique_ptr<DBGRUNDSERVER> OrderTotals::openPositions()
{
    return std::make_unique<dbAuft_Art>();
}

bool OrderTotals::setTotals(DBGRUNDSERVER&, const DocumentTotals& totals, const CalculationSettings& settings,
                            FieldGroup& group)
{
    const Units gross = totals.net() + totals.vat();
    group.set(QStringLiteral("A_BRU_ANGE"), 2, gross);
    group.set(QStringLiteral("A_BRU_EURO"), 2, settings.secondCurrency(gross));
    group.set(QStringLiteral("A_NET_ANGE"), 2, totals.net());
    // No warning box is shown on this path, hence the fixed false.
    return false;
}

} // namespace orders
