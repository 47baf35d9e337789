/*
 * Formats a rate for display and parses such a text back into a number.
 */
#include "util/rate_text.h"

#include "platform/runtime/number_format.h"

#include <cmath>

QString rateText(double percent)
{
    const double thousandths = std::round(percent * 1000.0);
    // 19 gives 19000 thousandths, remainder 0, so two decimals; 5.125 gives 5125, remainder 5, so
    // three.
    const int decimals = std::fmod(thousandths, 10.0) == 0.0 ? 2 : 3;
    const QString number = QString::fromStdString(platform::runtime::formatGerman(percent, decimals));
    return number.rightJustified(5) + QStringLiteral(" %");
}

double rateOfText(const QString& text)
{
    QString number = text.trimmed();
    number.remove(QLatin1Char('%'));
    // In the German form the point separates thousands and the comma the decimals.
    if (number.contains(QLatin1Char(','))) {
        // The points must go first: "1.234,5" becomes "1234,5", then "1234.5".
        number.remove(QLatin1Char('.'));
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return platform::runtime::parseNumberPrefix(number.trimmed().toStdString());
}
