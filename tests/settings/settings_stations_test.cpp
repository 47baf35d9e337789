// The settings dialog open on one station while another draws numbers and changes defaults through
// table objects of its own (whose locks conflict as two stations' do): a cancelled input or pick
// writes back no value the dialog showed, and the dialog shows what the other station stored.
#include "settings_dialog_fixture.h"

#include "db/base/settingscounters.h"
#include "db/master/dbmwst.h"
#include "util/dlgauswahl.h"
#include "util/dlgstring.h"

#include <QApplication>
#include <QTest>
#include <functional>

namespace {

using platform::gui::FieldEdit;
using SettingsStations = telv::test::SettingsDialogFixture;

// Another station is imitated by writing to the settings while the dialog is open: from inside the
// handler of an input or pick list, or while the main window has the focus. Each test then checks
// the record and the edit, and the record once more after OK, because a dialog that kept its old
// values could overwrite the newer one at any of these points.
TEST_F(SettingsStations, ACancelledCounterInputKeepsTheNumberAnotherStationDrewMeanwhile)
{
    struct Case {
        const char* command;
        const char* field;
        const char* before;
        std::function<void()> otherStation;
        const char* after;
    };
    // Each function draws the next number from the same counter that the input is showing: 0
    // becomes "000000001" and 7 becomes "000000008".
    const Case cases[] = {
        {"PSHLIEFER", "S_LIEFER", "000000000", [] { EXPECT_TRUE(SettingsCounters::deliveryNoteNumber()); }, "000000001"},
        {"PSHRECHNO", "S_STR1", "000000007", [] { EXPECT_TRUE(SettingsCounters::invoiceNumber()); }, "000000008"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(PUTSYSDBF(QString::fromLatin1(c.field), QString::fromLatin1(c.before)));
        DLGDTASYSDBF& dialog = open();
        // The number is drawn after the input has opened with the old one and before it is
        // cancelled. Writing back the value read at the start would set the counter back, and a
        // number would be given out twice.
        messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [&c](dlgString& input) {
            c.otherStation();
            input.pshAbbruch();
        });
        dialog.command(QString::fromLatin1(c.command))();
        messages.verify();
        EXPECT_EQ(stored(c.field), QString::fromLatin1(c.after));
        EXPECT_EQ(edit(dialog, "TABGRUNDDATEN", c.field)->text(), QString::fromLatin1(c.after));
        close(dialog);
        EXPECT_EQ(stored(c.field), QString::fromLatin1(c.after)) << "closing writes no counter back";
    }
}

TEST_F(SettingsStations, ACancelledVatPickKeepsTheRateAnotherStationChoseAndShowsIt)
{
    {
        dbMWST rates;
        for (const double rate : {7.0, 19.0}) {
            ASSERT_TRUE(rates.append());
            rates.M_MWST.assign(rate);
            ASSERT_TRUE(rates.UNlock());
        }
    }
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_N3"), 16.0));
    DLGDTASYSDBF& dialog = open();
    messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [](dlgauswahl& list) {
        // The rate changes from 16 to 19 while the list is open, so after the cancel the command
        // has to show the record's present value and not the one it began with.
        ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_N3"), 19.0));
        list.pshAbbruch();
    });
    dialog.PSHMWST();
    messages.verify();
    EXPECT_EQ(stored("S_N3"), QStringLiteral("19"));
    EXPECT_EQ(edit(dialog, "TABGRUNDDATEN", "S_N3")->text().trimmed(), QStringLiteral("19,000"));
    close(dialog);
    EXPECT_EQ(stored("S_N3"), QStringLiteral("19"));
}

TEST_F(SettingsStations, TheDialogShowsWhatAnotherStationStoredOnceItHasTheFocus)
{
    shell.show();
    DLGDTASYSDBF& dialog = open();
    // The main window takes the focus first, so that activating the dialog later is a real change.
    QApplication::setActiveWindow(&shell);
    shell.setFocus();
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_STR9"), QStringLiteral("CHF")));
    // Without the focus the dialog still shows its old currency, which proves that the later
    // refresh comes from activating it.
    EXPECT_NE(edit(dialog, "TABGRUNDDATEN", "S_STR9")->text(), QStringLiteral("CHF"));
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    // The focus goes to a different field from the one compared, so the whole page must have been
    // refreshed and not just the edit entered.
    edit(dialog, "TABGRUNDDATEN", "S_N0")->setFocus();
    EXPECT_EQ(edit(dialog, "TABGRUNDDATEN", "S_STR9")->text(), QStringLiteral("CHF"));
    close(dialog);
    EXPECT_EQ(stored("S_STR9"), QStringLiteral("CHF"));
}

} // namespace
