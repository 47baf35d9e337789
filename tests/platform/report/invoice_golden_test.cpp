// The invoice as a customer gets it: thirty positions over two pages, three VAT rates, a long memo
// and a logo, written as PDF and read back with poppler's pdftotext and pdftoppm.
#include "report_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

using platform::runtime::Date;
using telv::test::runProgram;

class InvoiceGolden : public telv::test::ReportFixture {};

// Every text of `expected` in `text`, each after the one before.
void expectInOrder(const QString& text, const QStringList& expected)
{
    qsizetype from = 0;
    for (const QString& wanted : expected) {
        const qsizetype at = text.indexOf(wanted, from);
        ASSERT_GE(at, 0) << "not found after offset " << from << ": " << wanted.toStdString();
        from = at + wanted.size();
    }
}

TEST_F(InvoiceGolden, TwoPagesWithEveryAmountInReadingOrderAndTheLegalParticulars)
{
    addCustomer(QStringLiteral("00042"), QStringLiteral("Bau Schmidt KG"));
    setHeaderFooter(QStringLiteral("111100111"));
    writePicture(QStringLiteral("R_K_LOGO.BMP"), 480, 180);
    const auto positions = thirtyPositions();
    const auto totals =
        addInvoice(QStringLiteral("000000123"), QStringLiteral("00042"), Date::fromYmd(2026, 3, 5), positions);

    auto invoice = report(definition(QStringLiteral("Rechnung")));
    invoice->SeekExpression(QStringLiteral(" '000000123' "));
    invoice->WhileExpression(QStringLiteral(" (RECHVERW.I_RECHNUM ='000000123')"));
    ASSERT_TRUE(invoice->IsValid()) << invoice->ErrorText().toStdString();
    const QString pdf = QString::fromStdString((telv::test::artifactFolder() / "rechnung-000000123.pdf").string());
    ASSERT_TRUE(invoice->PrintExport(QStringLiteral("Rechnung 000000123"), QStringLiteral("drucken...."),
                                     platform::report::ExportType::RP_PDF, pdf))
        << invoice->ErrorText().toStdString();

    const QString text = runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                                  QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty());
    QStringList pages = text.split(QLatin1Char('\f'));
    while (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.pop_back();
    ASSERT_EQ(pages.size(), 2) << text.toStdString();

    // Every unit price and line total, the net amount and tax per rate, the net and gross totals.
    QStringList amounts;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].articleNumber.startsWith(QLatin1String("###")))
            continue;
        amounts << money(positions[i].price) << money(totals.lines[i]);
    }
    amounts << money(totals.net);
    for (std::size_t r = 0; r < totals.rates.size(); ++r)
        amounts << money(totals.rates[r].second) << money(totals.taxes[r]);
    amounts << money(totals.gross);
    expectInOrder(text, amounts);

    // Both pages carry the letterhead and the page count; the second repeats the column heads.
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QLatin1String("Telv Datensysteme GmbH")));
        EXPECT_TRUE(page.contains(QLatin1String("Beschreibung")));
    }
    EXPECT_TRUE(pages[0].contains(QLatin1String("Seite 1 von 2")));
    EXPECT_TRUE(pages[1].contains(QLatin1String("Seite 2 von 2")));
    EXPECT_TRUE(pages[1].contains(QLatin1String("Rechnung 000000123 - Fortsetzung")));
    // The memo breaks over the page: its first line on page 1, its last on page 2.
    EXPECT_TRUE(pages[0].contains(QLatin1String("Hinweis 1:")));
    EXPECT_TRUE(pages[1].contains(QLatin1String("Hinweis 20:")));

    // What an invoice must state: supplier and customer, tax number and VAT id, date and number,
    // the delivery date, quantity, unit and description, the rates, the payment terms.
    for (const char* line : {"Rechnungsnummer +000000123", "Rechnungsdatum +05\\.03\\.2026", "Kundennummer +00042",
                             "Lieferdatum +04\\.03\\.2026", "Musterstraße 12 · 12345 Musterstadt"})
        EXPECT_TRUE(pages[0].contains(QRegularExpression(QString::fromUtf8(line)))) << line;
    expectInOrder(pages[0],
                  {QStringLiteral("Firma"), QStringLiteral("Bau Schmidt KG"), QStringLiteral("Industriestraße 7")});
    EXPECT_TRUE(pages[0].contains(QLatin1String("54321 Beispielstadt")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Gerät 1")));
    EXPECT_TRUE(pages[0].contains(QLatin1String("Tag")));
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QLatin1String("Steuernummer 12/345/67890")));
        EXPECT_TRUE(page.contains(QLatin1String("USt-IdNr. DE123456789")));
    }
    for (const char* rate : {"19 %", "7 %", "0 %"})
        EXPECT_TRUE(pages[1].contains(QLatin1String(rate))) << rate;
    EXPECT_TRUE(pages[1].contains(QLatin1String("Rechnungsbetrag EUR")));
    EXPECT_TRUE(pages[1].contains(QLatin1String("Zahlbar innerhalb von 14 Tagen ohne Abzug.")));

    // Page 1 as a picture, for a reviewer's eyes.
    const QString png = QString::fromStdString((telv::test::artifactFolder() / "rechnung-000000123-seite").string());
    runProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"),
                                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png});
    EXPECT_TRUE(QFileInfo::exists(png + QStringLiteral(".png")));
}

} // namespace
