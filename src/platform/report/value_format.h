// How a field shows its value. Numbers in German form, with a pattern "#.##0,00 €": the digits part
// ("#", "0", "." and ",") says the decimals (a "0" after the comma always shown, a "#" only when not
// zero) and whether thousands are separated; text before and after it is printed as it stands.
// Dates as "TT.MM.JJJJ" by default, or a pattern of TT, MM, MMMM (month name), JJ and JJJJ. Texts
// lose their trailing blanks; logic values read "Ja" and "Nein".
#pragma once

#include "platform/runtime/codepage.h"
#include "platform/runtime/value.h"

#include <QString>

namespace platform::report {

class ValueFormat {
public:
    explicit ValueFormat(const QString& pattern = {});

    QString format(const runtime::Value& value, runtime::CodePage codePage) const;
    QString formatNumber(double value, int defaultDecimals) const;
    QString formatDate(runtime::Date date) const;

private:
    bool m_datePattern = false;
    bool m_numberPattern = false;
    QString m_pattern;  // the date pattern
    QString m_prefix;
    QString m_suffix;
    int m_fixedDecimals = 0;
    int m_optionalDecimals = 0;
    bool m_thousands = false;
};

} // namespace platform::report
