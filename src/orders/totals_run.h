// The course of a totals run that orders and invoices share: read the settings, find the document,
// compute its positions, write the header's buckets and totals where they changed, then show the
// missing-value box. A document kind adds its own header totals.
#pragma once

#include "db/base/dbgrundserver.h"
#include "orders/calculation_settings.h"
#include "orders/document_layout.h"
#include "orders/field_group.h"

#include <QString>
#include <memory>

namespace orders {

class DocumentTotals;

// What a totals run tells its caller apart from the stored totals.
struct TotalsOutcome {
    bool refused = false;  // the totals were not written (changed line totals may be): the refusal box was shown
    bool warned = false;   // a warning box was shown; the totals were computed and written all the same

    bool failed() const { return refused || warned; }
};

class TotalsRun {
public:
    virtual ~TotalsRun() = default;

    // Brings the totals of the document `number` up to date. A document that does not exist is
    // left alone; a document without positions gets zero buckets and sums.
    TotalsOutcome run(const QString& number);

protected:
    explicit TotalsRun(const DocumentLayout& layout) : m_layout(layout) {}

    virtual std::unique_ptr<DBGRUNDSERVER> openHeader() = 0;
    virtual std::unique_ptr<DBGRUNDSERVER> openPositions() = 0;
    // The discount rate of the current header in thousandths.
    virtual Units discountRate(DBGRUNDSERVER& header) = 0;
    // Sets the header's totals into `group`; true when it warned.
    virtual bool setTotals(DBGRUNDSERVER& header, const DocumentTotals& totals, const CalculationSettings& settings,
                           FieldGroup& group) = 0;
    // Writes the group into the current header.
    virtual FieldGroup::Outcome write(DBGRUNDSERVER& header, FieldGroup& group) { return group.write(header); }

private:
    const DocumentLayout& m_layout;
};

} // namespace orders
