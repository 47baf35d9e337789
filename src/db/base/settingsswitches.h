// How the switches of the settings record are read: the four calculation warnings of S_STR6 and the
// second currency of S_STR8 and S_N0.
#pragma once

#include <QString>
#include <array>

class SettingsSwitches {
public:
    // Warnings about missing units, prices, quantities and VAT rates, as the calculation reads them:
    // only a "0" at its position switches a warning off; blank means all on.
    static std::array<bool, 4> calculationWarnings(const QString& stored);
    // The check boxes of the warnings dialog: all ticked unless the trimmed text has exactly four
    // characters, then ticked where it holds "1".
    static std::array<bool, 4> warningBoxes(const QString& stored);
    // The four boxes as stored: "1" ticked, "0" cleared.
    static QString warningText(const std::array<bool, 4>& boxes);
    // The gross total in the second currency, rounded to 2 decimals: times the rate with "*",
    // otherwise divided by it (blank counts as "/"); 0 when dividing by a rate of 0.
    static double secondCurrencyTotal(double gross, const QString& operation, double rate);
};
