/*
 * Loads the second currency and warning switches, and converts gross amounts with them.
 */
#include "orders/calculation_settings.h"

#include "db/base/dbsysdbf.h"
#include "db/base/settingsswitches.h"

namespace orders {

CalculationSettings CalculationSettings::read()
{
    CalculationSettings settings;
    dbSYSdbf sysdbf;
    // A table that could not be opened leaves the defaults too.
    if (sysdbf.Used() && !sysdbf.EoF()) {
        settings.rate = sysdbf.S_N0.value();
        settings.operation = sysdbf.S_STR8.value();
        settings.warnings = SettingsSwitches::calculationWarnings(sysdbf.S_STR6.value());
    }
    return settings;
}

Units CalculationSettings::secondCurrency(Units gross) const
{
    // The conversion works on amounts, not cents: 1250 goes in as 12.50.
    const double converted = SettingsSwitches::secondCurrencyTotal(FixedPoint::fromUnits(gross, 2), operation, rate);
    return FixedPoint::toUnits(converted, 2);
}

} // namespace orders
