// Where orders and invoices keep what a totals run reads and writes: tags, number fields, the
// position fields and the header's bucket and total fields.
#pragma once

#include <QString>

namespace orders {

struct DocumentLayout {
    QString headerTag;       // the header's number tag
    QString headerNumber;    // the header's number field
    QString positionTag;     // the positions' number tag (positions of one document in record order)
    QString positionNumber;  // the positions' number field
    QString unitPrice;       // net unit price of a position
    QString lineTotal;       // line total of a position
    QString noDiscount;      // invoices: the position is excluded from the discount; empty for orders
    QString lineDiscount;    // invoices: line discount; empty for orders
    QString prefix;          // of the header's bucket fields
    QString missingTitle;    // caption of the missing-value box

    bool hasDiscounts() const { return !lineDiscount.isEmpty(); }
    // Bucket k = 1 to 5 of the header: rate, net, VAT amount and (invoices) discount.
    QString bucketRate(int k) const { return prefix + QStringLiteral("_%1_MWST").arg(k); }
    QString bucketNet(int k) const { return prefix + QStringLiteral("_%1_NETTO").arg(k); }
    QString bucketVat(int k) const { return prefix + QStringLiteral("_S%1_MWST").arg(k); }
    QString bucketDiscount(int k) const { return prefix + QStringLiteral("_%1_RABATT").arg(k); }

    static const DocumentLayout& order();
    static const DocumentLayout& invoice();
};

} // namespace orders
