// The turnover overview on a folder of paid, partly paid, unpaid and cancelled invoices: every
// figure against sums worked out by hand, the period's rules, and the five lists in the preview.
#include "invoice_fixture.h"

#include "db/base/datafolder.h"
#include "db/documents/dbruriverw.h"
#include "invoices/dlgrech_info.h"
#include "invoices/turnover_statistics.h"
#include "platform/gui/field_edit.h"
#include "platform/report/preview_window.h"
#include "temp_data_folder.h"

#include <QDialog>
#include <filesystem>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::invoiceNumber;
using telv::test::Values;

namespace {

// The invoices below are dated relative to the running year, because the dialog opens on 1 January
// to 31 December of that year.
const int kYear = Date::today().year();

Date day(int month, int dayOfMonth, int year = kYear)
{
    return Date::fromYmd(year, month, dayOfMonth);
}

// Holds ten invoices that between them cover the ways the overview can sort one: paid, partly
// paid, unpaid, cancelled, or outside the year. The expected figures in the tests are sums over
// exactly these rows, so a changed amount or date here has to be carried into them.
class Turnover : public telv::test::InvoiceFixture {
protected:
    Turnover()
    {
        settings({{"S_STR9", "EUR"}});
        // One booking date serves all booked invoices. Invoice 10 has it too although it is dated
        // next year, so an overview that went by I_R_BUCH instead of I_RURI_DAT would wrongly take
        // it into the current year.
        const Date booked = day(1, 20);
        const struct {
            int number;
            Date dated;
            double brutto;
            double zahlt;
            double diff;
            // Fields that only some invoices carry. Without I_R_BUCH an invoice counts as unpaid,
            // even number 5 with its difference of 100; with I_LEER7 it counts as cancelled, even
            // number 7, which is fully paid.
            Values more;
        } invoices[] = {
            {1, day(2, 1), 119.00, 119.00, 0, {{"I_R_BUCH", booked}}},                                  // paid
            {2, day(3, 1), 238.00, 238.00, 0, {{"I_R_BUCH", booked}}},                                  // paid
            {3, day(4, 1), 500.00, 200.00, 300.00, {{"I_R_BUCH", booked}, {"I_ANGEZ", 5.0}}},           // partly
            {4, day(5, 1), 59.50, 0, 0, {{"I_MAHN_1", day(6, 1)}}},                                     // unpaid, dunned
            {5, day(6, 1), 100.00, 0, 100.00, {}},                     // unpaid, a difference left by an older version
            {6, day(7, 1), 50.00, 60.00, -10.00, {{"I_R_BUCH", booked}}},                               // overpaid
            {7, day(2, 15), 1000.00, 1000.00, 0, {{"I_R_BUCH", booked}, {"I_LEER7", day(3, 1)}}},       // cancelled
            {8, day(2, 16), 77.00, 0, 0, {{"I_LEER7", day(3, 1)}}},                                     // cancelled
            {9, day(12, 31, kYear - 1), 33.00, 0, 0, {}},                                               // before
            {10, day(1, 1, kYear + 1), 44.00, 44.00, 0, {{"I_R_BUCH", booked}}},                        // after
        };
        for (const auto& invoice : invoices) {
            Values values = invoice.more;
            values.insert(values.end(), {{"I_RURI_DAT", invoice.dated}, {"I_BRU_RURI", invoice.brutto},
                                         {"I_ZAHLT", invoice.zahlt}, {"I_DIFF", invoice.diff}});
            addInvoice(invoiceNumber(invoice.number), values);
        }
    }

public:
    static QString text(DLGRECH_INFO& info, const char* field)
    {
        return info.control<FieldEdit>(QString::fromLatin1(field))->text();
    }
    // Public and static so that the TurnoverEdges tests, which derive from another fixture, can
    // read a dialog the same way.
    static QStringList figures(DLGRECH_INFO& info)
    {
        QStringList out;
        // This order fixes the positions in every expected list: count and sum of the paid, then
        // count, paid sum and open difference of the partly paid, then count and sum of the
        // unpaid, and last the open and the booked totals. In the opening test these end with 290
        // + 159.50 = 449.50 open and 357 + 260 = 617 booked.
        for (const char* field : {"SLEBEZ", "SLEBEZ_SUM", "SLETWB", "SLETWB_SUM", "SLEDIFF_SUM", "SLEUNB", "SLEUNB_SUM",
                                  "SLEGESUNB", "SLEGESBEZ"})
            out << text(info, field);
        return out;
    }
protected:
    // Only types the two dates. The figures follow when PSHUMSATZ is called, while the list
    // commands can be called straight afterwards.
    static void period(DLGRECH_INFO& info, const QString& von, const QString& bis)
    {
        info.control<FieldEdit>(QStringLiteral("SLEVON"))->setText(von);
        info.control<FieldEdit>(QStringLiteral("SLEBIS"))->setText(bis);
    }

    // The invoice numbers (without leading zeros) and further texts on the pages of the next preview.
    void expectList(QStringList& printed)
    {
        // The handler runs later, when a command opens the preview, so this has to be called
        // before the command, and the caller's list must still exist by then. It appends, so a
        // list used twice must be cleared in between.
        messages.expectDialog(QStringLiteral("KitPreview"), [&printed](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("TELV DATENSYSTEME Report"));
            auto* preview = dialog.findChild<platform::report::PreviewWidget*>();
            ASSERT_NE(preview, nullptr);
            for (const auto& page : preview->document().pages)
                for (const auto& item : page.items)
                    if (const auto* shown = std::get_if<platform::report::TextItem>(&item))
                        printed << shown->text.trimmed();
            dialog.reject();
        });
    }
    static QStringList invoicesIn(const QStringList& printed)
    {
        QStringList numbers;
        // Nine characters starting with seven zeros leave two digits for the number: "000000003"
        // becomes "3", while dates, amounts and headings fall through. Invoices from 100 upwards
        // would not be recognised, so tests using this filter must keep to small numbers.
        for (const QString& item : printed)
            if (item.size() == 9 && item.startsWith(QLatin1String("0000000")))
                numbers << QString::number(item.toInt());
        return numbers;
    }
};

TEST_F(Turnover, OpeningShowsTheCurrentYearWithEveryFigureAsWorkedOutByHand)
{
    DLGRECH_INFO info(nullptr);
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Übersicht"));
    EXPECT_EQ(text(info, "SLEVON"), QStringLiteral("01.01.") + QString::number(kYear));
    EXPECT_EQ(text(info, "SLEBIS"), QStringLiteral("31.12.") + QString::number(kYear));
    EXPECT_EQ(text(info, "SLEWAEHRUNG").trimmed(), QStringLiteral("EUR"));
    // Each invoice counts once. Paid: 1 and 2 with what was paid, 119 + 238. Partly paid: 3 and 6
    // (overpaid): paid 200 + 60, open 300 - 10. Unpaid, never booked: 4 and 5 with their gross
    // totals, 59.50 + 100. Open: 159.50 + 290; booked: 357 + 260. Cancelled 7 and 8 count nowhere.
    EXPECT_EQ(figures(info), QStringList({"2", "357,00", "2", "260,00", "290,00", "2", "159,50", "449,50", "617,00"}));
    info.show();
    // Keeps a picture of the filled dialog among the test artifacts. Only the saving is checked,
    // not how the picture looks.
    EXPECT_TRUE(info.grab().save(QString::fromStdString((telv::test::artifactFolder() / "umsatzuebersicht.png").string())));
    info.hide();
}

TEST_F(Turnover, UmsatzAnzeigenCountsTheTypedPeriodBothEndsIncluded)
{
    DLGRECH_INFO info(nullptr);
    const QString year = QString::number(kYear);
    struct Case {
        QString von;
        QString bis;
        QStringList figures;
    };
    const QStringList zeros{"0", "0,00", "0", "0,00", "0,00", "0", "0,00", "0,00", "0,00"};
    // The first period is the single day of invoice 3, which is found only if both ends belong to
    // the period. The second skips the cancelled 7 and 8 of February, and the third is reversed
    // and gives zeros. The fourth holds only invoice 9 and must stay last, because the loop after
    // this one relies on the figures it leaves behind.
    const Case cases[] = {
        {"01.04." + year, "01.04." + year, {"0", "0,00", "1", "200,00", "300,00", "0", "0,00", "300,00", "200,00"}},
        {"01.01." + year, "31.03." + year, {"2", "357,00", "0", "0,00", "0,00", "0", "0,00", "0,00", "357,00"}},
        {"31.12." + year, "01.01." + year, zeros},
        {"01.01." + QString::number(kYear - 1), "31.12." + QString::number(kYear - 1),
         {"0", "0,00", "0", "0,00", "0,00", "1", "33,00", "33,00", "0,00"}},
    };
    for (const Case& c : cases) {
        period(info, c.von, c.bis);
        info.PSHUMSATZ();
        EXPECT_EQ(figures(info), c.figures) << c.von.toStdString() << " " << c.bis.toStdString();
    }
    // A cleared or impossible date changes no figure; the impossible one shows as empty.
    for (const QString& bad : {QString(), QStringLiteral("31.02.2011")}) {
        period(info, bad, "31.12." + year);
        info.PSHUMSATZ();
        // Last year's figures are still shown. As they are not all zero, a dialog that cleared
        // them would be noticed, and so would one that took the missing start as "from the
        // beginning", since that would add this year's invoices.
        EXPECT_EQ(figures(info), cases[3].figures);
        // An empty date field may still show the points between day, month and year, so these are
        // removed before the text is tested.
        EXPECT_TRUE(text(info, "SLEVON").remove(QLatin1Char('.')).trimmed().isEmpty());
    }
}

TEST_F(Turnover, EachListShowsTheInvoicesOfThePeriodThatItIsAbout)
{
    DLGRECH_INFO info(nullptr);
    struct Case {
        const char* button;
        QStringList invoices;
    };
    // The expected numbers follow from the fixture's rows: all six uncancelled invoices of the
    // year, then those with something unpaid or a difference (3 to 6), then number 4 with its
    // I_MAHN_1 date, then number 3 with its I_ANGEZ amount. PSHDIA prints no invoice numbers, so
    // its total is checked separately below.
    const Case cases[] = {
        {"PSHDRUCK", {"1", "2", "3", "4", "5", "6"}},
        {"PSHDRUCK2", {"3", "4", "5", "6"}},
        {"PSHLAUFMAHN", {"4"}},
        {"PSHMAHNGEB", {"3"}},
        {"PSHDIA", {}},
    };
    for (const Case& c : cases) {
        QStringList printed;
        expectList(printed);
        info.command(QString::fromLatin1(c.button))();
        // Makes sure that the expected preview really came; for PSHDIA an empty list of invoices
        // would otherwise also match a command that did nothing.
        messages.verify();
        EXPECT_EQ(invoicesIn(printed), c.invoices) << c.button;
        // Both places marked %1 are filled by the one year.
        EXPECT_TRUE(printed.contains(QStringLiteral("Zeitraum: 01.01.%1 bis 31.12.%1").arg(kYear))) << c.button;
        if (QLatin1String(c.button) == QLatin1String("PSHDIA")) {
            EXPECT_TRUE(printed.contains(QStringLiteral("1.066,50")));  // 119 + 238 + 500 + 59.50 + 100 + 50
        }
    }
    // One day: the list holds that day's invoice.
    period(info, "01.04." + QString::number(kYear), "01.04." + QString::number(kYear));
    QStringList printed;
    expectList(printed);
    info.PSHDRUCK();
    EXPECT_EQ(invoicesIn(printed), QStringList({"3"}));

    // Incomplete or reversed periods print nothing and say nothing.
    for (const auto& [von, bis] : {std::pair<QString, QString>{"", "31.12.2011"}, {"01.01.2011", ""},
                                   {"31.12.2011", "01.01.2011"}}) {
        period(info, von, bis);
        // No preview or message box is announced for these calls, as none is due.
        info.PSHDRUCK();
    }
    messages.verify();

    // A missing report file is said; the other lists still work.
    period(info, "01.01." + QString::number(kYear), "31.12." + QString::number(kYear));
    // Takes away the report of PSHMAHNGEB alone; PSHLAUFMAHN below prints without it.
    std::filesystem::remove(db::dataFile(QStringLiteral("R_mahn02.RPT")).toStdString());
    messages.expectBox(QStringLiteral("Info"), QStringLiteral(" Report nicht vorhanden!"));
    info.PSHMAHNGEB();
    // The list still holds the texts of the one-day preview, and the handler would add to them,
    // giving "3" as well as "4".
    printed.clear();
    expectList(printed);
    info.PSHLAUFMAHN();
    EXPECT_EQ(invoicesIn(printed), QStringList({"4"}));
}

// An empty register shows zeros; sums that cancel show no "-0,00", and a cent is never lost.
class TurnoverEdges : public telv::test::InvoiceFixture {};

TEST_F(TurnoverEdges, AnEmptyRegisterAndSumsAtTheRoundingEdges)
{
    const QStringList zeros{"0", "0,00", "0", "0,00", "0,00", "0", "0,00", "0,00", "0,00"};
    {
        // This dialog is closed again before the first invoice is added, so the one at the end
        // starts afresh and reads the filled register.
        DLGRECH_INFO info(nullptr);
        EXPECT_EQ(Turnover::figures(info), zeros);
    }
    // Open differences 0.30 - 0.10 - 0.20 (a hair below zero in binary), paid 0.10 + 0.20 + 0.70;
    // 0.01 unpaid a hundred times.
    const double diffs[] = {0.30, -0.10, -0.20};
    const double paid[] = {0.10, 0.20, 0.70};
    // All three are booked with a difference other than zero, so they count as partly paid. Their
    // gross total of 1.00 enters no figure; only I_ZAHLT and I_DIFF do.
    for (int i = 0; i < 3; ++i)
        addInvoice(invoiceNumber(i + 1), {{"I_RURI_DAT", day(3, i + 1)}, {"I_R_BUCH", day(4, 1)},
                                                  {"I_DIFF", diffs[i]}, {"I_ZAHLT", paid[i]}, {"I_BRU_RURI", 1.0}});
    // Numbers start at 10 to stay clear of the three invoices above. Without a booking date each
    // counts as unpaid with its gross cent.
    for (int i = 0; i < 100; ++i)
        addInvoice(invoiceNumber(i + 10), {{"I_RURI_DAT", day(5, 1)}, {"I_BRU_RURI", 0.01}});
    DLGRECH_INFO info(nullptr);
    // Open is 0.00 of differences plus 1.00 unpaid, and booked is 0.00 plus the 1.00 of part
    // payments.
    EXPECT_EQ(Turnover::figures(info), QStringList({"0", "0,00", "3", "1,00", "0,00", "100", "1,00", "1,00", "1,00"}));
}

// "Total löschen" makes a partly paid invoice unpaid again: the overview counts it once, as unpaid
// with its whole total, not also as partly paid with that total as its difference.
TEST_F(TurnoverEdges, AnInvoiceWhosePaymentsWereClearedCountsOnceAsUnpaid)
{
    // This invoice is never touched, so its 726.36 must stay in the unpaid sum before and after
    // the clearing.
    addInvoice(invoiceNumber(1), {{"I_RURI_DAT", day(2, 1)}, {"I_BRU_RURI", 726.36}});
    addInvoice(invoiceNumber(2), {{"I_RURI_DAT", day(2, 2)}, {"I_BRU_RURI", 300.0}});
    open(true);
    show(invoiceNumber(2));
    TABRECHVERW_EDIT1& page = window->editPage();
    page.control<FieldEdit>(QStringLiteral("SLEZAHLDAT"))->setText(QString::fromStdString(day(3, 1).toGerman()));
    page.control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->setText(QStringLiteral("100"));
    // Books 100 of 300 on invoice 2, which leaves a difference of 200. The overview then shows
    // 726.36 + 200 = 926.36 as open.
    page.PSHBUCHEN();
    {
        DLGRECH_INFO info(nullptr);
        EXPECT_EQ(Turnover::figures(info),
                  QStringList({"0", "0,00", "1", "100,00", "200,00", "1", "726,36", "926,36", "100,00"}));
    }
    // Announced before the command, because the question appears while PSHBUCHEN_DEL is running.
    messages.expectBox(QStringLiteral(" S T O R N I E R E N "), QStringLiteral("Möchten Sie wirklich alles löschen?"),
                       MessageAnswer::Yes);
    page.PSHBUCHEN_DEL();
    DLGRECH_INFO info(nullptr);
    // Both invoices are unpaid with their gross totals, 726.36 + 300 = 1026.36. Had the cleared
    // invoice kept its place among the partly paid, its 300 would be counted as open a second
    // time.
    EXPECT_EQ(Turnover::figures(info), QStringList({"0", "0,00", "0", "0,00", "0,00", "2", "1026,36", "1026,36", "0,00"}));
}

// The overview reads only the period's stretch of the register: its figures equal those of a walk
// over every invoice in record order, counted by the overview's rules, for periods at the register's
// edges, inside it and beyond it, on invoices of every kind spread over three years.
TEST_F(TurnoverEdges, ThePeriodsFiguresEqualThoseOfAWalkOverTheWholeRegister)
{
    for (int i = 1; i <= 150; ++i) {
        // Steps of 37 days, wrapped at 1095, scatter the dates over three years without repeating
        // one, so record order is not date order. Invoice 1 lies 37 days after the start, and
        // invoice 30 (1110 days) wraps round to day 15.
        const Date dated = day(1, 1, kYear - 1).addDays((i * 37) % 1095);
        const double gross = 10.0 + i;
        Values values{{"I_RURI_DAT", dated}, {"I_BRU_RURI", gross}};
        // The remainder spreads the kinds evenly: paid, partly paid, cancelled, and three sorts
        // without a booking date. Case 3 has a difference but no booking, and must count as unpaid
        // with its gross total.
        switch (i % 6) {
        case 0: values.insert(values.end(), {{"I_R_BUCH", dated.addDays(10)}, {"I_ZAHLT", gross}}); break;
        case 1: values.insert(values.end(), {{"I_R_BUCH", dated.addDays(5)}, {"I_ZAHLT", 5.0}, {"I_DIFF", gross - 5.0}}); break;
        case 2: values.insert(values.end(), {{"I_LEER7", dated.addDays(1)}}); break;
        case 3: values.insert(values.end(), {{"I_DIFF", 3.0}}); break;  // unbooked with a difference
        default: break;                                                 // unpaid
        }
        // Replaces all the values set above, so invoices 25, 50 and so on up to 150 lose their
        // kind as well as their date and belong to no period.
        if (i % 25 == 0)
            values = {{"I_BRU_RURI", gross}};  // no invoice date
        addInvoice(invoiceNumber(i), values);
    }
    const auto walked = [](Date von, Date bis) {
        // The period is reversed, so the object starts with zero sums that the walk can fill.
        TurnoverStatistics sums(Date::fromYmd(1900, 1, 2), Date::fromYmd(1900, 1, 1));  // counts nothing
        dbRURIVerw invoices;
        (void)invoices.server().setOrder(0);
        for (invoices.GoTop(); !invoices.EoF(); invoices.Skip(1)) {
            const Date dated = invoices.I_RURI_DAT.value();
            // An empty date is sorted out before the comparisons, and a date equal to either end
            // stays in.
            if (invoices.cancelled() || dated.isEmpty() || dated < von || dated > bis)
                continue;
            const Money diff = Money::of(invoices.I_DIFF.value());
            const Money paid = Money::of(invoices.I_ZAHLT.value());
            // The booking date is asked first, so a difference on an unbooked invoice has no
            // effect. Among the booked ones any difference other than zero, also a negative one
            // from overpaying, makes the invoice partly paid.
            if (invoices.I_R_BUCH.value().isEmpty()) {
                ++sums.unbezahlt;
                sums.unbezahltSumme += Money::of(invoices.I_BRU_RURI.value());
            } else if (diff.isZero()) {
                ++sums.bezahlt;
                sums.bezahltSumme += paid;
            } else {
                ++sums.teilweise;
                sums.teilweiseSumme += paid;
                sums.differenzSumme += diff;
            }
        }
        return sums;
    };
    // Puts the seven values into one list, so that a single comparison covers them and a failure
    // shows them together.
    const auto shown = [](const TurnoverStatistics& t) {
        return QStringList{QString::number(t.unbezahlt), QString::number(t.unbezahltSumme.value()),
                           QString::number(t.bezahlt),   QString::number(t.bezahltSumme.value()),
                           QString::number(t.teilweise), QString::number(t.teilweiseSumme.value()),
                           QString::number(t.differenzSumme.value())};
    };
    // Besides the whole spread, a year, a month and a day, one period ends where the dates begin,
    // one starts where they run out, and the last is reversed, for which the walk too finds
    // nothing.
    const std::pair<Date, Date> periods[] = {
        {day(1, 1, kYear - 1), day(12, 31, kYear + 1)}, {day(1, 1, kYear), day(12, 31, kYear)},
        {day(3, 15, kYear), day(4, 14, kYear)},         {day(6, 1, kYear), day(6, 1, kYear)},
        {day(1, 1, kYear - 5), day(1, 1, kYear - 1)},   {day(12, 31, kYear + 1), day(12, 31, kYear + 3)},
        {day(5, 1, kYear), day(4, 1, kYear)},
    };
    for (const auto& [von, bis] : periods) {
        const TurnoverStatistics expected = walked(von, bis);
        EXPECT_EQ(shown(TurnoverStatistics(von, bis)), shown(expected)) << von.toGerman() << " " << bis.toGerman();
    }
    const TurnoverStatistics all = walked(periods[0].first, periods[0].second);
    // Guards the comparisons above, which would also hold if both sides had counted nothing.
    EXPECT_TRUE(all.unbezahlt > 0 && all.bezahlt > 0 && all.teilweise > 0);
}

} // namespace
