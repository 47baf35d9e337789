// The calculation warnings: how the boxes read S_STR6, what OK stores and that Abbruch stores nothing.
#include "customer_fixture.h"

#include "settings/dlgberechne_warnung.h"
#include "util/getsysdbf.h"

#include <QCheckBox>

namespace {

using telv::test::CustomerFixture;

class CalculationWarnings : public CustomerFixture {};

struct WarningCase {
    const char* stored;
    std::array<bool, 4> shown;  // unit, price, count, VAT rate
    int untick;                 // the box the user clears, -1 for none
    bool ok;                    // OK, else Abbruch
    const char* after;          // S_STR6 afterwards, trimmed
};

TEST_F(CalculationWarnings, BoxesFollowTheStoredSwitchesAndOkStoresOnlyAChange)
{
    const WarningCase cases[] = {
        {"", {true, true, true, true}, -1, true, ""},            // blank: all on, nothing written
        {"1010", {true, false, true, false}, 0, true, "0010"},
        {"10", {true, true, true, true}, -1, true, "10"},        // not four long: all ticked, kept
        {"1x11", {true, false, true, true}, -1, true, "1x11"},
        {"1111", {true, true, true, true}, 3, true, "1110"},
        {"1010", {true, false, true, false}, 2, false, "1010"},  // Abbruch stores nothing
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_STR6"), QString::fromLatin1(c.stored)));
        DLGBERECHNE_WARNUNG dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Berechnungsmodule"));
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(dialog.boxes()[i]->isChecked(), c.shown[i]) << "box " << i;
        if (c.untick >= 0)
            dialog.boxes()[std::size_t(c.untick)]->setChecked(false);
        if (c.ok)
            dialog.PSHOK();
        else
            dialog.PSHABBRUCH();
        EXPECT_EQ(dialog.RUECK(), c.ok);
        EXPECT_EQ(GETSYSDBF(QStringLiteral("S_STR6")).toText().trimmed(), QString::fromLatin1(c.after));
    }
}

} // namespace
