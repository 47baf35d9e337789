// The pass over a document's positions that order and invoice totals share: line totals and line
// discounts (each changed line written at once), the VAT buckets, the sums, and the missing-value
// warnings. Text lines (article number beginning with "###") take no part.
#pragma once

#include "db/base/dbgrundserver.h"
#include "orders/calculation_settings.h"
#include "orders/document_layout.h"
#include "orders/field_group.h"
#include "orders/missing_values.h"
#include "orders/vat_buckets.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace orders {

// A position as the pass reads it.
struct PositionValues {
    std::uint32_t recno = 0;
    Units quantity = 0;        // hundredths
    Units unitPrice = 0;       // cents
    Units rate = 0;            // thousandths of the fraction
    bool unitMissing = false;
    Units storedLine = 0;      // cents
    bool noDiscount = false;
    Units storedDiscount = 0;  // cents
};

class DocumentTotals {
public:
    // Makes `number` the current record of `header` (exact seek through the layout's tag); false
    // when no header has that number.
    static bool seekHeader(DBGRUNDSERVER& header, const DocumentLayout& layout, const QString& number);
    // Makes the first position of `number` the current record of `positions` (through the layout's
    // tag); false when the document has none.
    static bool seekPositions(DBGRUNDSERVER& positions, const DocumentLayout& layout, const QString& number);
    // The positions of `number` in the order of the layout's tag, text lines left out.
    static std::vector<PositionValues> readPositions(DBGRUNDSERVER& positions, const DocumentLayout& layout,
                                                     const QString& number);
    // Whether two document numbers are the same, as the number tags compare them.
    static bool sameNumber(const QString& stored, const QString& number);

    DocumentTotals(const DocumentLayout& layout, const CalculationSettings& settings);

    // Computes every line (writing a changed line under its own record lock; when that lock is
    // refused the stored values count) and fills the buckets. `discountRate` in thousandths; 0 for
    // orders. False, after the refusal box and without writing anything, when the positions carry
    // more than five distinct rates or a line total does not fit its field. A document without
    // positions gives zero buckets and sums.
    bool compute(DBGRUNDSERVER& positions, const QString& number, Units discountRate);
    // The box refusing an amount beyond its field (the line total's field says how far they go);
    // `consequence` is its second line.
    void refuseTooLarge(DBGRUNDSERVER& positions, const QString& consequence) const;

    // After compute: the sums of the bucket nets, VAT amounts and discounts, in cents.
    Units net() const { return m_net; }
    Units vat() const { return m_vat; }
    Units discount() const { return m_discount; }
    // Sets the five buckets' header fields in `group` (empty buckets as zeros).
    void setBucketFields(FieldGroup& group) const;
    // Whether the rate-limit box was shown.
    bool warned() const { return m_buckets.warned(); }
    // Shows the missing-value box when a warning remains switched on; true when it was shown.
    bool showMissingValues() const;

private:
    void noteMissing(const PositionValues& position);
    static Units lineOf(const PositionValues& position);
    // The line total and discount that count for the position, after writing changed ones.
    std::pair<Units, Units> settleLine(DBGRUNDSERVER& positions, const PositionValues& position, Units discountRate);

    const DocumentLayout& m_layout;
    const CalculationSettings& m_settings;
    VatBuckets m_buckets;
    MissingValues m_missing;
    std::array<VatBuckets::Bucket, VatBuckets::kSlots> m_results{};
    Units m_net = 0;
    Units m_vat = 0;
    Units m_discount = 0;
};

} // namespace orders
