// A printed document as a reader checks it: the text of its PDF (poppler's pdftotext), the texts it
// must show in reading order, and its totals block added up line by line.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace telv::test {

class GoldenText {
public:
    // The text of the PDF file, each run of blanks one blank, each line trimmed.
    static GoldenText ofPdf(const QString& pdf);
    explicit GoldenText(const QString& layoutText);

    const QStringList& lines() const { return m_lines; }
    // All lines joined by blanks: a text that wraps over lines reads as one.
    const QString& flowing() const { return m_flowing; }

    // Empty when every text stands in the document after the one before; else what is missing.
    QString missingInOrder(const QStringList& expected) const;

    // The totals block checked as a reader adds it up: the sum of the positions less the discount
    // is the net amount; every VAT line is its rate of its base, rounded to the cent, and the bases
    // add up to the net amount; net amount and VAT make the gross amount; the gross less the credit
    // is the final amount ("Rechnungsbetrag", "Gesamtbetrag"). Empty when it adds up; else the fault.
    // `vatLines` is how many VAT lines the block must hold.
    QString totalsFault(int vatLines) const;

private:
    QStringList m_lines;
    QString m_flowing;
};

// "1.234,56" as cents; nothing for any other text.
std::optional<long long> centsOf(const QString& german);

} // namespace telv::test
