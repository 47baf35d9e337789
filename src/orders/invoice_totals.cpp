#include "orders/invoice_totals.h"

#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "orders/document_totals.h"
#include "platform/gui/message_service.h"

namespace orders {

namespace {

const QString kDiff = QStringLiteral("I_DIFF");

// The open difference once a payment was booked (an amount paid, a payment date, or a difference
// standing from an earlier booking): gross less paid. Not set while nothing was booked.
void setOpenDifference(FieldGroup& header, dbRURIVerw& invoice, Units gross)
{
    const Units paid = FixedPoint::toUnits(invoice.I_ZAHLT.value(), 2);
    const Units standing = FixedPoint::toUnits(invoice.I_DIFF.value(), 2);
    if (paid != 0 || standing != 0 || !invoice.I_R_BUCH.value().isEmpty())
        header.set(kDiff, 2, gross - paid);
}

} // namespace

TotalsOutcome InvoiceTotals::run(const QString& rechnum)
{
    TotalsOutcome outcome;
    const DocumentLayout& layout = DocumentLayout::invoice();
    const CalculationSettings settings = CalculationSettings::read();
    dbRURIVerw invoice;
    if (!DocumentTotals::seekHeader(invoice, layout, rechnum))
        return outcome;
    const Units discountRate = FixedPoint::rateOfPercent(invoice.I_RABATT.value());
    const Units credit = FixedPoint::toUnits(invoice.I_GUTSCHR.value(), 2);
    dbRuri_Art positions;
    DocumentTotals totals(layout, settings);
    if (!totals.compute(positions, rechnum, discountRate)) {
        outcome.refused = true;
        return outcome;
    }
    Units gross = totals.net() + totals.vat();
    bool negativeCredit = false;
    if (credit < 0) {
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Keine Negativbeträge bei der Gutschrift verwenden."));
        negativeCredit = true;
    } else {
        gross -= credit;
    }
    FieldGroup header;
    totals.setBucketFields(header);
    header.set(QStringLiteral("I_BRU_RURI"), 2, gross);
    header.set(QStringLiteral("I_BRU_EURO"), 2, settings.secondCurrency(gross));
    header.set(QStringLiteral("I_NET_RURI"), 2, totals.net());
    header.set(QStringLiteral("I_RAB_SUM"), 2, totals.discount());
    setOpenDifference(header, invoice, gross);
    // A payment booked meanwhile is in the record the lock re-read.
    header.write(invoice, [&](FieldGroup& group) { setOpenDifference(group, invoice, gross); });
    const bool missing = totals.showMissingValues();
    outcome.warned = totals.warned() || negativeCredit || missing;
    return outcome;
}

} // namespace orders
