// The totals of one order or offer: line totals of its positions, the five VAT buckets, net, gross
// and the gross in the second currency, written into the order only where they changed.
#pragma once

#include "orders/totals_run.h"

namespace orders {

class OrderTotals : public TotalsRun {
public:
    OrderTotals() : TotalsRun(DocumentLayout::order()) {}

protected:
    std::unique_ptr<DBGRUNDSERVER> openHeader() override;
    std::unique_ptr<DBGRUNDSERVER> openPositions() override;
    Units discountRate(DBGRUNDSERVER&) override { return 0; }
    bool setTotals(DBGRUNDSERVER& header, const DocumentTotals& totals, const CalculationSettings& settings,
                   FieldGroup& group) override;
};

} // namespace orders
