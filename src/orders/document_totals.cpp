/*
 * Computes the line totals, discounts and VAT sums of one order or invoice in whole units instead
 * of floating point. compute() reads the positions into memory, checks them all, and then writes
 * changed lines and fills the buckets. The net, VAT and discount sums, setBucketFields() and
 * showMissingValues() depend on what it collected, so they come after it. Buckets and sums are not
 * cleared between runs, so an object is meant for one compute().
 */
#include "orders/document_totals.h"

#include "db/documents/keylookup.h"
#include "platform/gui/message_service.h"

namespace orders {

namespace {

using db::numberKey;

// Exact seek of a document number through `tag`, whose key is the upper-cased `field`.
bool seekNumber(DBGRUNDSERVER& table, const QString& tag, const QString& field, const QString& number)
{
    const QString key = numberKey(number);
    // The tests run left to right, so an empty number or a closed table stops before the order is
    // changed. The field is compared again after the seek, so true means the whole number matches.
    // The tag stays selected, which readPositions needs for its Skip loop.
    return !key.isEmpty() && table.Used() && table.SETORDER(tag) && table.SEEK(key)
           && numberKey(table.FIELDGET(field).toText()) == key;
}

} // namespace

bool DocumentTotals::sameNumber(const QString& stored, const QString& number)
{
    return numberKey(stored) == numberKey(number);
}

bool DocumentTotals::seekHeader(DBGRUNDSERVER& header, const DocumentLayout& layout, const QString& number)
{
    return seekNumber(header, layout.headerTag, layout.headerNumber, number);
}

bool DocumentTotals::seekPositions(DBGRUNDSERVER& positions, const DocumentLayout& layout, const QString& number)
{
    return seekNumber(positions, layout.positionTag, layout.positionNumber, number);
}

// Leaves the table behind the last position read, which is why the record number is kept for
// settleLine. An unknown number gives an empty list.
std::vector<PositionValues> DocumentTotals::readPositions(DBGRUNDSERVER& positions, const DocumentLayout& layout,
                                                          const QString& number)
{
    std::vector<PositionValues> read;
    if (!seekPositions(positions, layout, number))
        return read;
    const QString key = numberKey(number);
    while (!positions.EoF() && sameNumber(positions.FIELDGET(layout.positionNumber).toText(), key)) {
        if (!positions.FIELDGET(QStringLiteral("A_ART_NR")).toText().startsWith(QLatin1String("###"))) {
            PositionValues p;
            p.recno = positions.RECNO();
            // Quantity and price become hundredths: 1,25 is 125 and 19,99 is 1999.
            p.quantity = FixedPoint::toUnits(positions.FIELDGET(QStringLiteral("A_ANZAHL")).toNumber(), 2);
            p.unitPrice = FixedPoint::toUnits(positions.FIELDGET(layout.unitPrice).toNumber(), 2);
            p.rate = FixedPoint::rateOfPercent(positions.FIELDGET(QStringLiteral("A_MWST")).toNumber());
            p.unitMissing = positions.FIELDGET(QStringLiteral("A_EINHEIT")).toText().trimmed().isEmpty();
            p.storedLine = FixedPoint::toUnits(positions.FIELDGET(layout.lineTotal).toNumber(), 2);
            if (layout.hasDiscounts()) {
                p.noDiscount = positions.FIELDGET(layout.noDiscount).toLogic();
                p.storedDiscount = FixedPoint::toUnits(positions.FIELDGET(layout.lineDiscount).toNumber(), 2);
            }
            read.push_back(p);
        }
        positions.Skip();
    }
    return read;
}

// Both arguments are kept as references and must outlive this object.
DocumentTotals::DocumentTotals(const DocumentLayout& layout, const CalculationSettings& settings)
    : m_layout(layout), m_settings(settings)
{
}

bool DocumentTotals::compute(DBGRUNDSERVER& positions, const QString& number, Units discountRate)
{
    const std::vector<PositionValues> read = readPositions(positions, m_layout, number);
    std::vector<Units> rates;
    rates.reserve(read.size());
    for (const PositionValues& position : read)
        rates.push_back(position.rate);
    // Both refusals come before the first write, so a refused document keeps its stored lines.
    // Moving either check into the writing loop below could leave some lines new and others old.
    if (VatBuckets::exceedsSlots(rates)) {
        VatBuckets::refuse(QStringLiteral("Die Summen wurden nicht berechnet, es wurde nichts gespeichert."));
        return false;
    }
    const int lineWidth = positions.FIELDLEN(m_layout.lineTotal);
    for (const PositionValues& position : read) {
        if (!FixedPoint::fits(lineOf(position), lineWidth, 2)) {
            refuseTooLarge(positions, QStringLiteral("Die Summen wurden nicht berechnet, es wurde nichts gespeichert."));
            return false;
        }
    }
    for (const PositionValues& position : read) {
        noteMissing(position);
        // The buckets take the values settleLine returns, not the computed ones, so the sums agree
        // with the stored lines even after a refused lock.
        const auto [line, discount] = settleLine(positions, position, discountRate);
        m_buckets.add(position.rate, line, discount);
    }
    m_results = m_buckets.results();
    for (const VatBuckets::Bucket& bucket : m_results) {
        m_net += bucket.net;
        m_vat += bucket.vat;
        m_discount += bucket.discount;
    }
    return true;
}

// Adds to the notes that showMissingValues() shows later. Zero stands for missing here, so a
// position with a rate of 0 is noted too.
void DocumentTotals::noteMissing(const PositionValues& position)
{
    if (position.unitMissing)
        m_missing.note(MissingValues::Unit);
    if (position.unitPrice == 0)
        m_missing.note(MissingValues::Price);
    if (position.quantity == 0)
        m_missing.note(MissingValues::Quantity);
    if (position.rate == 0)
        m_missing.note(MissingValues::Rate);
}

Units DocumentTotals::lineOf(const PositionValues& position)
{
    // Hundredths times cents, divided by 100, gives cents: 125 x 1999 = 249875, which rounds to
    // 2499, or 24,99.
    return FixedPoint::mulRound(position.quantity, position.unitPrice, 100);
}

void DocumentTotals::refuseTooLarge(DBGRUNDSERVER& positions, const QString& consequence) const
{
    const Units largest = FixedPoint::largest(positions.FIELDLEN(m_layout.lineTotal), 2);
    platform::gui::infoBox(QStringLiteral("ACHTUNG, BETRAG ZU GROSS!"),
                           QStringLiteral("Ein Betrag des Belegs hat mehr Stellen, als sein Feld fasst (höchstens %1).\r\n")
                                   .arg(QString::fromStdString(FixedPoint::german(largest, 2)))
                               + consequence);
}

std::pair<Units, Units> DocumentTotals::settleLine(DBGRUNDSERVER& positions, const PositionValues& position,
                                                   Units discountRate)
{
    const Units line = lineOf(position);
    // The rate is in thousandths, so 5 % is 50: 2499 x 50 / 1000 = 124,95 rounds to 125 cents.
    const Units discount =
        discountRate == 0 || position.noDiscount ? 0 : FixedPoint::mulRound(line, discountRate, 1000);
    // An unchanged line needs no lock and no write. For orders both discounts are 0, so the line
    // total alone decides.
    if (line == position.storedLine && discount == position.storedDiscount)
        return {line, discount};
    FieldGroup group;
    group.set(m_layout.lineTotal, 2, line);
    if (m_layout.hasDiscounts())
        group.set(m_layout.lineDiscount, 2, discount);
    // The table no longer stands on this record, so GoTo must come first; if it fails, nothing is
    // written and the stored values count.
    if (!positions.GoTo(position.recno) || group.write(positions) == FieldGroup::Outcome::Refused)
        return {position.storedLine, position.storedDiscount};
    return {line, discount};
}

void DocumentTotals::setBucketFields(FieldGroup& group) const
{
    // Slots count from 1 but the array from 0, so index 0 fills a field such as A_1_NETTO. Empty
    // buckets are set as well, which overwrites amounts left by an earlier run. Rates have three
    // decimals, so 190 is stored as 0,190.
    for (std::size_t k = 0; k < m_results.size(); ++k) {
        const int slot = static_cast<int>(k) + 1;
        const VatBuckets::Bucket& bucket = m_results[k];
        group.set(m_layout.bucketRate(slot), 3, bucket.rate);
        group.set(m_layout.bucketNet(slot), 2, bucket.net);
        group.set(m_layout.bucketVat(slot), 2, bucket.vat);
        if (m_layout.hasDiscounts())
            group.set(m_layout.bucketDiscount(slot), 2, bucket.discount);
    }
}

bool DocumentTotals::showMissingValues() const
{
    return m_missing.show(m_layout.missingTitle, m_settings.warnings);
}

} // namespace orders
