// The gross and net price helper: what it shows when it opens, what both compute buttons compute
// (with the unrounded factor 1 + rate in both), its two checks and what it hands back.
#include "order_fixture.h"
#include "orders/dlgbrutto.h"

#include "platform/gui/field_edit.h"

using platform::gui::FieldEdit;
using telv::test::OrderFixture;

namespace {

// Each test opens the helper with a net sales price, a net purchase price and a tax rate, plays
// the user in a lambda and checks the net price that is left after closing.
class GrossHelper : public OrderFixture {
protected:
    // Static, so that lambdas without a capture can call it.
    static QString text(const DLGBRUTTO& dialog, const char* field)
    {
        return dialog.control<FieldEdit>(QString::fromLatin1(field))->text();
    }
    // Opens the helper, lets `drive` play the user, and returns NETTO.
    double run(double netto, double einkauf, double mwst, std::function<void(DLGBRUTTO&)> drive)
    {
        DLGBRUTTO dialog(nullptr, netto, einkauf, mwst);
        messages.expectDialog<DLGBRUTTO>(QStringLiteral("dlgBrutto_VO"), std::move(drive));
        dialog.Show();
        // NETTO is read after Show has run the script, so it is what a caller of the helper would
        // receive.
        return dialog.NETTO();
    }
    static void type(DLGBRUTTO& dialog, const QString& gross)
    {
        dialog.control<FieldEdit>(QStringLiteral("SLEVKBRUTTO"))->setText(gross);
    }
};

} // namespace

TEST_F(GrossHelper, OpensWithBothRowsAsNetPlusVatIsGross)
{
    // The purchase row starts from 100: 19 % is 19,00, which gives 119,00. The sales row starts
    // from 0 and stays 0 throughout. Only its gross field takes input, because the net is computed
    // from it.
    run(0, 100, 19, [](DLGBRUTTO& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "BRUTTO - HILFE");
        for (const auto& [field, shown] : {std::pair{"SLEEKNETTO", "100,00"}, std::pair{"SLEEKMWST", "19,00"},
                                           std::pair{"SLEEKBRUTTO", "119,00"}, std::pair{"SLEVKNETTO", "0,00"},
                                           std::pair{"SLEVKMWST", "0,00"}, std::pair{"SLEVKBRUTTO", "0,00"},
                                           std::pair{"SLEEKMWSTSATZ", "19"}, std::pair{"SLEVKMWSTSATZ", "19"},
                                           std::pair{"SLEEKWAEHRUNG", "EUR"}, std::pair{"SLEVKWAEHRUNG", "EUR"}})
            EXPECT_EQ(text(dialog, field), shown) << field;
        EXPECT_TRUE(dialog.control<FieldEdit>(QStringLiteral("SLEVKBRUTTO"))->isEnabled());
        EXPECT_FALSE(dialog.control<FieldEdit>(QStringLiteral("SLEVKNETTO"))->isEnabled());
        dialog.PSHABBRUCH();
    });
}

TEST_F(GrossHelper, ComputesTheNetBackFromTheGross)
{
    struct Case {
        const char* what;
        double einkauf, mwst;
        QString gross;
        const char* net;
        const char* vat;
        const char* boxTitle;  // nullptr: no box
        const char* boxText;
    };
    // The net is the gross divided by the factor, rounded to cents, and the tax is the rest: 50 /
    // 1.19 = 42.017 gives 42,02 and leaves 7,98. With the factor rounded to 1.08, the 7.6 % case
    // would show 100,00 instead of 100,37. The warning case types 110 against a purchase price of
    // 100 and still warns, so the gross is not simply compared with the net purchase price.
    const Case cases[] = {
        {"19 % exact", 0, 19, "119,00", "100,00", "19,00", nullptr, nullptr},
        {"19 % on 50", 0, 19, "50", "42,02", "7,98", nullptr, nullptr},
        {"7.5 %", 0, 7.5, "10,75", "10,00", "0,75", nullptr, nullptr},
        // The factor 1 + rate stays unrounded: 108 / 1.076, not 108 / 1.08.
        {"7.6 % unrounded", 0, 7.6, "108,00", "100,37", "7,63", nullptr, nullptr},
        {"below purchase", 100, 19, "110,00", "92,44", "17,56", "INFO", "Brutto VK sollte größer sein!"},
        {"no purchase price", 0, 19, "110,00", "92,44", "17,56", nullptr, nullptr},
        {"three decimals", 0, 19, "119,005", "100,00", "19,01", nullptr, nullptr},
        {"negative", 0, 19, "-119", "-100,00", "-19,00", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "&Rechnen" shows, keeps NETTO and stays open; "Berechne und  &Ende" hands the same net back.
        double shown = -1;
        const double netto = run(12.3456, c.einkauf, c.mwst, [&](DLGBRUTTO& dialog) {
            type(dialog, c.gross);
            // The first pass only computes and the second computes and closes, so this order is
            // needed: after PSHENDE the dialog would be gone for PSHRECHNE.
            for (int button = 0; button < 2; ++button) {
                // Queued in both passes, because each button raises the warning anew. It does not
                // stop the second one from closing and handing back the price.
                if (c.boxTitle)
                    messages.expectBox(QString::fromUtf8(c.boxTitle), QString::fromUtf8(c.boxText));
                if (button == 0) {
                    dialog.PSHRECHNE();
                    EXPECT_EQ(text(dialog, "SLEVKNETTO"), c.net);
                    EXPECT_EQ(text(dialog, "SLEVKMWST"), c.vat);
                    // The opening 12.3456 is held rounded to cents and does not change while
                    // results are merely shown.
                    EXPECT_EQ(dialog.NETTO(), 12.35);
                    EXPECT_TRUE(dialog.isVisible());
                } else {
                    dialog.PSHENDE();
                }
            }
            shown = QString(text(dialog, "SLEVKNETTO")).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        });
        EXPECT_DOUBLE_EQ(netto, shown);
    }
}

TEST_F(GrossHelper, AnEmptyGrossDoesNothingAndCancellingHandsBackTheOpeningNet)
{
    // Opened with 10.00 at 19 %, the gross reads 11.90, which gives 10.00 again.
    EXPECT_DOUBLE_EQ(run(10, 0, 19, [](DLGBRUTTO& dialog) {
                         EXPECT_EQ(text(dialog, "SLEVKBRUTTO"), "11,90");
                         dialog.PSHENDE();
                     }),
                     10.0);
    EXPECT_DOUBLE_EQ(run(12.3456, 0, 19, [](DLGBRUTTO& dialog) {
                         // All three inputs count as no gross price. Neither button may then close
                         // the dialog or touch the net shown, and no box is queued for them.
                         for (const char* gross : {"", "0", "abc"}) {
                             type(dialog, QString::fromLatin1(gross));
                             dialog.PSHENDE();
                             dialog.PSHRECHNE();
                             EXPECT_TRUE(dialog.isVisible()) << gross;
                             EXPECT_EQ(text(dialog, "SLEVKNETTO"), "12,35");
                         }
                         type(dialog, QStringLiteral("119"));
                         // This shows a net of 100,00, but cancelling must still hand back the
                         // opening 12.35.
                         dialog.PSHRECHNE();
                         dialog.PSHABBRUCH();
                     }),
                     12.35);
    EXPECT_DOUBLE_EQ(run(12.3456, 0, 19, [](DLGBRUTTO& dialog) { dialog.close(); }), 12.35) << "close box";
    // An opening net of 0 comes back as 0, the result after which the position dialog leaves its
    // price alone.
    EXPECT_DOUBLE_EQ(run(0, 0, 19, [](DLGBRUTTO& dialog) { dialog.PSHABBRUCH(); }), 0.0);
}
