/*
 * Turns the text of a printed PDF into checkable lines and adds up its totals block in whole
 * cents. Text from `ofPdf` or a caller goes through the constructor, which fills the line list and
 * the joined text once; both checks only read them. `missingInOrder` searches the joined text, so
 * line wraps don't matter, while `totalsFault` walks single lines downwards from the net amount.
 * Both return an empty string for success and a readable message otherwise, so a test can compare
 * the result with an empty string.
 */
#include "golden_text.h"

#include "report_fixture.h"

#include <QRegularExpression>
#include <cstdlib>
#include <optional>

namespace telv::test {
namespace {

// Holds exactly one capturing group. Thousands must be grouped by points: "1.234,56" and "-0,50"
// match, "1234,56" does not.
const QString kAmount = QStringLiteral("(-?\\d{1,3}(?:\\.\\d{3})*,\\d\\d)");

// Each AMOUNT adds one group after those already in the pattern, and callers count on that: in the
// VAT line the rate is group 1, the base group 2, the tax group 3. The anchors make the pattern
// cover the whole line.
QRegularExpression line(const QString& pattern)
{
    return QRegularExpression(QLatin1Char('^') + QString(pattern).replace(QLatin1String("AMOUNT"), kAmount)
                              + QLatin1Char('$'));
}

// A rate as printed ("19", "7,5") in tenths of a per cent.
long long tenths(const QString& rate)
{
    // "7,5" gives 7 * 10 + 5 = 75 and "19" gives 190. Only the first decimal counts.
    const QStringList parts = rate.split(QLatin1Char(','));
    return parts.value(0).toLongLong() * 10 + parts.value(1, QStringLiteral("0")).left(1).toLongLong();
}

// The sign is set apart because -50 / 100 is 0 and would lose the minus; -50 gives "-0,50".
// Thousands are not grouped.
QString euros(long long cents)
{
    return QStringLiteral("%1%2,%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(std::llabs(cents) / 100)
        .arg(std::llabs(cents) % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<long long> centsOf(const QString& german)
{
    static const QRegularExpression form(QLatin1Char('^') + kAmount + QLatin1Char('$'));
    if (!form.match(german).hasMatch())
        return std::nullopt;
    // The form guarantees two decimals, so dropping the separators leaves cents: "-1.234,56"
    // becomes -123456.
    QString digits = german;
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    return digits.toLongLong();
}

GoldenText GoldenText::ofPdf(const QString& pdf)
{
    return GoldenText(runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                               QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
}

GoldenText::GoldenText(const QString& layoutText)
{
    // The PDF's fonts set "ff", "fi" and "fl" as one glyph; a reader reads the letters.
    static const std::pair<QChar, const char*> ligatures[] = {
        {QChar(0xFB00), "ff"}, {QChar(0xFB01), "fi"}, {QChar(0xFB02), "fl"}, {QChar(0xFB03), "ffi"}, {QChar(0xFB04), "ffl"}};
    QString letters = layoutText;
    for (const auto& [glyph, spelled] : ligatures)
        letters.replace(glyph, QLatin1String(spelled));
    // `simplified` also strips the form feed that pdftotext puts at a page break, so the first
    // line of a page still matches an anchored pattern.
    for (const QString& raw : letters.split(QLatin1Char('\n'))) {
        const QString text = raw.simplified();
        if (!text.isEmpty())
            m_lines << text;
    }
    m_flowing = m_lines.join(QLatin1Char(' '));
}

QString GoldenText::missingInOrder(const QStringList& expected) const
{
    // The search never goes back: a text listed twice must stand in the document twice.
    qsizetype from = 0;
    for (const QString& wanted : expected) {
        const qsizetype at = m_flowing.indexOf(wanted.simplified(), from);
        if (at < 0)
            return QStringLiteral("\"%1\" not found after \"%2\"")
                .arg(wanted, m_flowing.mid(std::max<qsizetype>(0, from - 60), 60));
        from = at + wanted.simplified().size();
    }
    return {};
}

QString GoldenText::totalsFault(int vatLines) const
{
    static const QRegularExpression sumLine = line(QStringLiteral("Summe der Positionen AMOUNT"));
    static const QRegularExpression discountLine = line(QStringLiteral("abzgl\\. ([\\d,]+) % Rabatt AMOUNT"));
    static const QRegularExpression netLine = line(QStringLiteral("Nettobetrag AMOUNT"));
    static const QRegularExpression vatLine = line(QStringLiteral("zzgl\\. ([\\d,]+) % USt\\. auf AMOUNT AMOUNT"));
    static const QRegularExpression grossLine = line(QStringLiteral("Bruttobetrag AMOUNT"));
    static const QRegularExpression finalLine = line(QStringLiteral("(?:Rechnungsbetrag|Gesamtbetrag) \\S+ AMOUNT"));
    static const QRegularExpression creditLine = line(QStringLiteral(".+ AMOUNT"));
    // Dereferencing needs a value, so this is only for groups made from AMOUNT in a line that
    // matched.
    const auto cents = [](const QRegularExpressionMatch& m, int group) { return *centsOf(m.captured(group)); };

    qsizetype n = 0;
    while (n < m_lines.size() && !netLine.match(m_lines[n]).hasMatch())
        ++n;
    if (n == m_lines.size())
        return QStringLiteral("no line \"Nettobetrag\"");
    const long long net = cents(netLine.match(m_lines[n]), 1);
    // The discount is optional. It is printed with its minus and therefore added: 100000 + -10000
    // = 90000.
    if (n >= 2 && discountLine.match(m_lines[n - 1]).hasMatch()) {
        const auto sum = sumLine.match(m_lines[n - 2]);
        const long long discount = cents(discountLine.match(m_lines[n - 1]), 2);
        if (!sum.hasMatch() || cents(sum, 1) + discount != net)
            return QStringLiteral("the positions less the discount are not the net amount: %1").arg(m_lines[n - 2]);
    }
    long long bases = 0;
    long long vat = 0;
    int vats = 0;
    qsizetype i = n + 1;
    for (; i < m_lines.size(); ++i) {
        const auto m = vatLine.match(m_lines[i]);
        if (!m.hasMatch())
            break;
        const long long base = cents(m, 2);
        const long long tax = cents(m, 3);
        // Half a cent away from zero, in whole numbers: base x rate in tenths of a per cent / 1000.
        const long long product = base * tenths(m.captured(1));
        // Base 10,50 at 19 %: 1050 * 190 = 199500, doubled plus 1000 is 400000, divided by 2000 is
        // 200 cents for an exact 199,5. Division truncates, so the rounding works on the absolute
        // value and the sign comes back last.
        const long long due = (std::llabs(product) * 2 + 1000) / 2000 * (product < 0 ? -1 : 1);
        if (tax != due)
            return QStringLiteral("%1: the VAT of %2 at %3 % is %4").arg(m_lines[i], euros(base), m.captured(1), euros(due));
        bases += base;
        vat += tax;
        ++vats;
    }
    if (vats != vatLines)
        return QStringLiteral("%1 VAT lines instead of %2").arg(vats).arg(vatLines);
    if (bases != net)
        return QStringLiteral("the VAT bases make %1, the net amount is %2").arg(euros(bases), euros(net));
    // From here `due` is the running total that the final amount must equal.
    long long due = net + vat;
    if (i < m_lines.size() && grossLine.match(m_lines[i]).hasMatch()) {
        if (cents(grossLine.match(m_lines[i]), 1) != due)
            return QStringLiteral("%1: net amount and VAT make %2").arg(m_lines[i], euros(due));
        ++i;
    }
    for (; i < m_lines.size(); ++i) {
        // Tested before the credit pattern, which is so wide that it would take the final line as
        // a credit too.
        if (const auto m = finalLine.match(m_lines[i]); m.hasMatch())
            return cents(m, 1) == due ? QString() : QStringLiteral("%1: the lines above make %2").arg(m_lines[i], euros(due));
        const auto credit = creditLine.match(m_lines[i]);
        if (!credit.hasMatch())
            return QStringLiteral("\"%1\" stands inside the totals block").arg(m_lines[i]);
        // Credits carry their minus in print, so adding them lowers the amount due.
        due += cents(credit, 1);
    }
    return QStringLiteral("no final amount");
}

} // namespace telv::test
