/*
 * Supplies the invoice side of a totals run: the tables to open, the source of the discount rate
 * and the header fields that take the results. setTotals works out the gross and keeps it in a
 * member, because write needs the same figure when it sets the open difference again. So setTotals
 * has to run before write.
 */
#include "orders/invoice_totals.h"

#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "orders/document_totals.h"
#include "platform/gui/message_service.h"
#include "util/money.h"

namespace orders {

namespace {

// The open difference once a payment was booked (an amount paid, a payment date, or a difference
// standing from an earlier booking): gross less paid. Not set while nothing was booked.
void setOpenDifference(FieldGroup& group, DBGRUNDSERVER& invoice, Money gross)
{
    const Money paid = Money::of(invoice.FIELDGET(QStringLiteral("I_ZAHLT")).toNumber());
    const Money standing = Money::of(invoice.FIELDGET(QStringLiteral("I_DIFF")).toNumber());
    // With a gross of 119.00 and 50.00 paid, 6900 cents are set. A standing difference alone is
    // enough, so that it follows a changed gross.
    if (!paid.isZero() || !standing.isZero() || !invoice.FIELDGET(QStringLiteral("I_R_BUCH")).toDate().isEmpty())
        group.set(QStringLiteral("I_DIFF"), 2, (gross - paid).cents());
}

} // namespace

std::unique_ptr<DBGRUNDSERVER> InvoiceTotals::openHeader()
{
    return std::make_unique<dbRURIVerw>();
}

std::unique_ptr<DBGRUNDSERVER> InvoiceTotals::openPositions()
{
    return std::make_unique<dbRuri_Art>();
}

Units InvoiceTotals::discountRate(DBGRUNDSERVER& header)
{
    return FixedPoint::rateOfPercent(header.FIELDGET(QStringLiteral("I_RABATT")).toNumber());
}

bool InvoiceTotals::setTotals(DBGRUNDSERVER& header, const DocumentTotals& totals, const CalculationSettings& settings,
                              FieldGroup& group)
{
    const Units credit = Money::of(header.FIELDGET(QStringLiteral("I_GUTSCHR")).toNumber()).cents();
    // In cents: net 10000 plus VAT 1900 less a credit of 900 gives 11000. A negative credit leaves
    // 11900.
    m_gross = totals.net() + totals.vat();
    const bool negativeCredit = credit < 0;
    if (negativeCredit)
        platform::gui::infoBox(QStringLiteral("INFO!"),
                               QStringLiteral("Keine Negativbeträge bei der Gutschrift verwenden."));
    else
        m_gross -= credit;
    group.set(QStringLiteral("I_BRU_RURI"), 2, m_gross);
    group.set(QStringLiteral("I_BRU_EURO"), 2, settings.secondCurrency(m_gross));
    group.set(QStringLiteral("I_NET_RURI"), 2, totals.net());
    group.set(QStringLiteral("I_RAB_SUM"), 2, totals.discount());
    setOpenDifference(group, header, Money::fromCents(m_gross));
    // True reports that the warning box was shown.
    return negativeCredit;
}

FieldGroup::Outcome InvoiceTotals::write(DBGRUNDSERVER& header, FieldGroup& group)
{
    // Only the difference is set anew; the other totals stay as setTotals left them in the group.
    return group.write(header, [&](FieldGroup& locked) { setOpenDifference(locked, header, Money::fromCents(m_gross)); });
}

} // namespace orders
