/*
 * Tries the possible forms of the trimmed text in a fixed order, logic, number, delimited text,
 * bare text, and returns the first that fits; only the text forms use the code page and can fail.
 */
#include "platform/report/literal_value.h"

#include <QRegularExpression>

namespace platform::report {

Result<runtime::Value> literalValue(const QString& text, runtime::CodePage codePage)
{
    using runtime::Value;
    const QString literal = text.trimmed();
    const QString upper = literal.toUpper();
    if (upper == QLatin1String(".T.") || upper == QLatin1String(".Y."))
        return Value::logic(true);
    if (upper == QLatin1String(".F.") || upper == QLatin1String(".N."))
        return Value::logic(false);
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.([0-9]+))?$"));
    // The count of digits after the point goes along with the number: "19.000" gives 19 and 3,
    // while "42" has an empty capture and so gives 0.
    if (const auto match = number.match(literal); match.hasMatch())
        return Value::number(literal.toDouble(), int(match.captured(2).size()));
    QString content = literal;
    // A lone quote is its own first and last character; the length check keeps it as text instead
    // of reducing it to nothing.
    if (literal.size() >= 2) {
        const QChar open = literal.front();
        const QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : open;
        if ((open == QLatin1Char('"') || open == QLatin1Char('\'') || open == QLatin1Char('['))
            && literal.back() == close)
            content = literal.mid(1, literal.size() - 2);
    }
    auto bytes = runtime::fromUtf8(content.toStdString(), codePage);
    if (!bytes)
        return makeError(ErrorCode::InvalidArgument,
                         QStringLiteral("Der Wert »%1« enthält ein Zeichen, das die Tabellen nicht speichern können.")
                             .arg(content)
                             .toStdString());
    return Value::text(std::move(*bytes));
}

} // namespace platform::report
