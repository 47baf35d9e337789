/*
 * Reads the stored warning text in two ways, writes it back, and converts a gross total. The two
 * readers differ on short text: "01" switches the first calculation warning off, while the dialog
 * shows all four boxes ticked.
 */
#include "db/base/settingsswitches.h"

#include "util/runden.h"

std::array<bool, 4> SettingsSwitches::calculationWarnings(const QString& stored)
{
    const QString text = stored.trimmed();
    std::array<bool, 4> on{true, true, true, true};
    for (qsizetype i = 0; i < 4 && i < text.size(); ++i)
        on[static_cast<std::size_t>(i)] = text[i] != QLatin1Char('0');
    return on;
}

std::array<bool, 4> SettingsSwitches::warningBoxes(const QString& stored)
{
    const QString text = stored.trimmed();
    std::array<bool, 4> ticked{true, true, true, true};
    if (text.size() != 4)
        return ticked;
    for (qsizetype i = 0; i < 4; ++i)
        ticked[static_cast<std::size_t>(i)] = text[i] == QLatin1Char('1');
    return ticked;
}

QString SettingsSwitches::warningText(const std::array<bool, 4>& boxes)
{
    QString text;
    for (const bool ticked : boxes)
        text += ticked ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

double SettingsSwitches::secondCurrencyTotal(double gross, const QString& operation, double rate)
{
    // With a gross of 100 and a rate of 4, "*" gives 400 and anything else gives 25.
    if (operation.trimmed() == QLatin1String("*"))
        return RUNDEN(gross * rate, 2);
    return rate == 0 ? 0.0 : RUNDEN(gross / rate, 2);
}
