// What every totals run reads of the settings record: the second currency and the switches of the
// four missing-value warnings.
#pragma once

#include "util/fixed_point.h"

#include <QString>
#include <array>

namespace orders {

struct CalculationSettings {
    double rate = 0;    // S_N0
    QString operation;  // S_STR8: "*" multiplies by the rate, anything else divides
    std::array<bool, 4> warnings{true, true, true, true};  // S_STR6: unit, price, quantity, VAT rate

    // Read from the settings record (one open of the settings table). A missing record leaves the
    // defaults: no second currency, every warning on.
    static CalculationSettings read();

    // The gross in the second currency, in cents (0 when dividing by a rate of 0).
    Units secondCurrency(Units gross) const;
};

} // namespace orders
