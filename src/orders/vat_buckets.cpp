/*
 * Sorts the amounts of a document by VAT rate and works out net and tax per rate. Callers check
 * the rates with exceedsSlots and refuse the document if needed, then call add for each position
 * and results at the end.
 */
#include "orders/vat_buckets.h"

#include "platform/gui/message_service.h"

#include <algorithm>

namespace orders {

// Rates 190, 70, 190 fill slots 0 and 1, the third line joining slot 0.
void VatBuckets::add(Units rate, Units line, Units discount)
{
    auto slot =
        std::find_if(m_slots.begin(), m_slots.end(), [rate](const Slot& s) { return s.used && s.rate == rate; });
    if (slot == m_slots.end()) {
        slot = std::find_if(m_slots.begin(), m_slots.end(), [](const Slot& s) { return !s.used; });
        if (slot == m_slots.end())
            return;  // callers refuse such documents before they add anything
        *slot = Slot{true, rate, 0, 0};
        // Slots count from 0, so index 3 is the fourth rate; it and the fifth each warn once, when
        // their slot is opened.
        if (static_cast<std::size_t>(slot - m_slots.begin()) >= kWarnedLimit) {
            const QString limit = QString::number(kWarnedLimit);
            platform::gui::infoBox(QStringLiteral("ACHTUNG, MEHR ALS ") + limit + QStringLiteral(" STEUERSÄTZE!"),
                                   QStringLiteral("Bei mehr als ") + limit
                                       + QStringLiteral(" Steuersätze treten Fehler auf."));
            m_warned = true;
        }
    }
    slot->lines += line;
    slot->discounts += discount;
}

std::array<VatBuckets::Bucket, VatBuckets::kSlots> VatBuckets::results() const
{
    std::array<Bucket, kSlots> buckets{};
    for (std::size_t k = 0; k < kSlots; ++k) {
        const Slot& slot = m_slots[k];
        // The flag, not the rate, marks an empty slot, because 0 % is a rate of its own.
        if (!slot.used)
            continue;
        // Lines of 10500 and discounts of 500 cents give net 10000; at rate 190 the tax is 190 ×
        // 10000 / 1000 = 1900 cents.
        const Units net = slot.lines - slot.discounts;
        buckets[k] = Bucket{slot.rate, net, FixedPoint::mulRound(slot.rate, net, 1000), slot.discounts};
    }
    return buckets;
}

bool VatBuckets::exceedsSlots(const std::vector<Units>& rates)
{
    std::vector<Units> distinct;
    // Repeated rates count once; the search stops at the sixth different one.
    for (const Units rate : rates) {
        if (std::find(distinct.begin(), distinct.end(), rate) == distinct.end()) {
            distinct.push_back(rate);
            if (distinct.size() > kSlots)
                return true;
        }
    }
    return false;
}

void VatBuckets::refuse(const QString& consequence)
{
    const QString most = QString::number(kSlots);
    platform::gui::infoBox(QStringLiteral("ACHTUNG, MEHR ALS ") + most + QStringLiteral(" STEUERSÄTZE!"),
                           QStringLiteral("Ein Beleg kann höchstens ") + most
                               + QStringLiteral(" verschiedene Steuersätze tragen.\r\n") + consequence);
}

} // namespace orders
