/*
 * Formats a value for display, choosing the path by the type of the value and not by the pattern.
 * The constructor reads the pattern once and marks it as a date or a number pattern; formatting
 * only reads the result. A pattern of the other sort is ignored, so a number under a date pattern
 * appears as if there were none.
 */
#include "platform/report/value_format.h"

#include "platform/runtime/number_format.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace platform::report {
namespace {

const QStringList& monthNames()
{
    static const QStringList names{QStringLiteral("Januar"),  QStringLiteral("Februar"),  QStringLiteral("März"),
                                   QStringLiteral("April"),   QStringLiteral("Mai"),      QStringLiteral("Juni"),
                                   QStringLiteral("Juli"),    QStringLiteral("August"),   QStringLiteral("September"),
                                   QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    return names;
}

bool isDigitsPart(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

} // namespace

ValueFormat::ValueFormat(const QString& pattern)
{
    if (pattern.isEmpty())
        return;
    // The date test comes first, since a date pattern such as "TT.MM.JJJJ" also contains dots that
    // the number scan would take for digits.
    if (pattern.contains(QLatin1String("TT")) || pattern.contains(QLatin1String("JJ"))
        || pattern.contains(QLatin1String("MMMM"))) {
        m_datePattern = true;
        m_pattern = pattern;
        return;
    }
    // Only the first run of digit characters counts; later ones belong to the suffix. "#.##0,00 €"
    // gives an empty prefix, thousands on, two fixed decimals and the suffix " €".
    qsizetype start = 0;
    while (start < pattern.size() && !isDigitsPart(pattern[start]))
        ++start;
    qsizetype end = start;
    while (end < pattern.size() && isDigitsPart(pattern[end]))
        ++end;
    m_numberPattern = true;
    m_prefix = pattern.left(start);
    m_suffix = pattern.mid(end);
    const QString digits = pattern.mid(start, end - start);
    const qsizetype comma = digits.indexOf(QLatin1Char(','));
    // Only a dot before the comma switches thousands on.
    m_thousands = digits.left(comma < 0 ? digits.size() : comma).contains(QLatin1Char('.'));
    if (comma >= 0) {
        m_fixedDecimals = int(digits.mid(comma + 1).count(QLatin1Char('0')));
        m_optionalDecimals = int(digits.mid(comma + 1).count(QLatin1Char('#')));
    }
}

QString ValueFormat::format(const runtime::Value& value, runtime::CodePage codePage) const
{
    using runtime::ValueType;
    switch (value.type()) {
    case ValueType::Number:
        return formatNumber(value.asNumber(), value.strDecimals());
    case ValueType::Date:
        return formatDate(value.asDate());
    case ValueType::Text: {
        QString text = QString::fromStdString(runtime::toUtf8(value.asText(), codePage));
        // Line ends are brought to the single line feed at which FontBook::wrap() splits.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        while (!text.isEmpty() && text.back() == QLatin1Char(' '))
            text.chop(1);
        return text;
    }
    case ValueType::Logic:
        return value.asLogic() ? QStringLiteral("Ja") : QStringLiteral("Nein");
    default:
        return {};
    }
}

// Returns nothing at all for infinity or NaN, not even prefix and suffix. Without a number pattern
// thousands are separated and the caller's decimals apply.
QString ValueFormat::formatNumber(double value, int defaultDecimals) const
{
    if (!std::isfinite(value))
        return {};
    const int decimals = m_numberPattern ? m_fixedDecimals + m_optionalDecimals : defaultDecimals;
    QString text = QString::fromStdString(runtime::formatGerman(value, decimals, !m_numberPattern || m_thousands));
    // The number is first written with all decimals, then at most the optional ones are cut. Under
    // "0,0#" 3.5 goes from "3,50" to "3,5", and 3 stops at "3,0" because the fixed zero is out of
    // reach.
    for (int i = 0; i < m_optionalDecimals && text.endsWith(QLatin1Char('0')); ++i)
        text.chop(1);
    // With optional decimals only, as in "0,##", 5 becomes "5,00", then "5," and here "5".
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    // A small negative value that was rounded to "-0,00" loses its sign; this has to happen before
    // the prefix is put in front.
    if (text.startsWith(QLatin1Char('-')) && text.count(QRegularExpression(QStringLiteral("[1-9]"))) == 0)
        text.remove(0, 1);
    return m_prefix + text + m_suffix;
}

QString ValueFormat::formatDate(runtime::Date date) const
{
    if (date.isEmpty())
        return {};
    if (!m_datePattern)
        return QString::fromStdString(date.toGerman());
    QString text = m_pattern;
    const auto two = [](int n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    // The longer token goes first, or "JJJJ" would be replaced as two "JJ" and show the short year
    // twice.
    text.replace(QLatin1String("JJJJ"), QString::number(date.year()));
    text.replace(QLatin1String("JJ"), two(date.year() % 100));
    text.replace(QLatin1String("TT"), two(date.day()));
    // The month name last, so that its letters are not taken for pattern letters.
    text.replace(QLatin1String("MMMM"), QStringLiteral("\x01"));
    text.replace(QLatin1String("MM"), two(date.month()));
    // The empty date has already returned, so months 1 to 12 map to entries 0 to 11. For 7 March
    // 2031 "TT. MMMM JJJJ" gives "07. März 2031".
    text.replace(QStringLiteral("\x01"), monthNames().at(date.month() - 1));
    return text;
}

} // namespace platform::report
