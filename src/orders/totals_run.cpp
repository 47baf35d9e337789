/*
 * Computes a document's totals in a fixed order and leaves early when the document isn't found or
 * the totals are refused.
 */
#include "orders/totals_run.h"

#include "orders/document_totals.h"

namespace orders {

TotalsOutcome TotalsRun::run(const QString& number)
{
    TotalsOutcome outcome;
    const CalculationSettings settings = CalculationSettings::read();
    const std::unique_ptr<DBGRUNDSERVER> header = openHeader();
    if (!DocumentTotals::seekHeader(*header, m_layout, number))
        return outcome;
    // The header has to stay on the record found above, since setTotals and write use it again.
    const Units discount = discountRate(*header);
    const std::unique_ptr<DBGRUNDSERVER> positions = openPositions();
    DocumentTotals totals(m_layout, settings);
    // A refusal here comes before anything is put into the header.
    if (!totals.compute(*positions, number, discount)) {
        outcome.refused = true;
        return outcome;
    }
    FieldGroup group;
    totals.setBucketFields(group);
    const bool warned = setTotals(*header, totals, settings, group);
    if (write(*header, group) == FieldGroup::Outcome::TooLarge) {
        totals.refuseTooLarge(*positions, QStringLiteral("Die Summen wurden nicht gespeichert."));
        outcome.refused = true;
        return outcome;
    }
    // Called on its own line so that the box appears even when a warning was already given.
    const bool missing = totals.showMissingValues();
    outcome.warned = totals.warned() || warned || missing;
    return outcome;
}

} // namespace orders
