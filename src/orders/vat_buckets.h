// The five VAT buckets of a document: positions are collected by their rate, the buckets filled in
// the order in which the rates first occur. From the fourth rate on the user is warned that more
// than three rates give wrong results; a document can hold no more than five rates.
#pragma once

#include "util/fixed_point.h"

#include <QString>
#include <array>
#include <vector>

namespace orders {

class VatBuckets {
public:
    static constexpr std::size_t kSlots = 5;
    // The number of rates the warning names.
    static constexpr std::size_t kWarnedLimit = 3;

    // One bucket's result; an empty slot gives all zeros.
    struct Bucket {
        Units rate = 0;      // thousandths of the fraction (190 for 19 %)
        Units net = 0;       // cents, after the discount
        Units vat = 0;       // cents
        Units discount = 0;  // cents
    };

    // Adds a position's line total and line discount to the bucket of its rate, opening a bucket
    // for a new rate. From the fourth rate on it shows the rate-limit box once per new rate.
    // Requires: fewer than six distinct rates overall (see exceedsSlots).
    void add(Units rate, Units line, Units discount);
    // Whether a rate-limit box was shown.
    bool warned() const { return m_warned; }

    // The buckets in slot order: net = sum of line totals − sum of discounts; VAT = rate × net,
    // rounded per bucket (never per line).
    std::array<Bucket, kSlots> results() const;

    // Whether the rates (one per position) hold more distinct values than there are buckets.
    static bool exceedsSlots(const std::vector<Units>& rates);
    // The box that refuses such a document; `consequence` is its second line.
    static void refuse(const QString& consequence);

private:
    struct Slot {
        bool used = false;
        Units rate = 0;
        Units lines = 0;
        Units discounts = 0;
    };
    std::array<Slot, kSlots> m_slots{};
    bool m_warned = false;
};

} // namespace orders
