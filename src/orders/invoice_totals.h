// The totals of one invoice: line totals and line discounts of its positions, the five VAT buckets
// with their discounts, net, discount total, gross after the credit, the gross in the second
// currency and, once a payment was booked, the open difference. Written only where they changed.
#pragma once

#include "orders/totals_run.h"

namespace orders {

class InvoiceTotals : public TotalsRun {
public:
    InvoiceTotals() : TotalsRun(DocumentLayout::invoice()) {}

protected:
    std::unique_ptr<DBGRUNDSERVER> openHeader() override;
    std::unique_ptr<DBGRUNDSERVER> openPositions() override;
    Units discountRate(DBGRUNDSERVER& header) override;
    // A negative credit is not taken off: the box "Keine Negativbeträge ..." warns of it.
    bool setTotals(DBGRUNDSERVER& header, const DocumentTotals& totals, const CalculationSettings& settings,
                   FieldGroup& group) override;
    // A payment booked since the totals were set is in the record the lock re-reads.
    FieldGroup::Outcome write(DBGRUNDSERVER& header, FieldGroup& group) override;

private:
    Units m_gross = 0;
};

} // namespace orders
