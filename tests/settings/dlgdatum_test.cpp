// The date check: today's date under the program's title; "Stimmt" gives 1, "Stimmt nicht" tells the
// user to correct the date and gives 0.
#include "customer_fixture.h"

#include "settings/dlgdatum.h"

#include <QDate>
#include <QLabel>

namespace {

using telv::test::CustomerFixture;

class DateCheck : public CustomerFixture {};

TEST_F(DateCheck, ConfirmingGivesOneDenyingTellsTheUserAndGivesZero)
{
    for (const bool right : {true, false}) {
        DLGDATUM dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Telv-Zezedazo"));
        EXPECT_EQ(dialog.control<QLabel>(QStringLiteral("SLEDATUM"))->text(),
                  QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        // The answer is queued before Show(), which runs it on the opened dialog. The flag is
        // captured by value, so each pass keeps its own answer.
        messages.expectDialog<DLGDATUM>(QStringLiteral("DLGDATUM_VO"), [right](DLGDATUM& d) {
            if (right)
                d.PSHOK();
            else
                d.PSHABBRUCH();
        });
        // Only denying may bring up the box; verify() closes each pass, so nothing expected is
        // carried into the next one.
        if (!right)
            messages.expectBox(QStringLiteral("INFO!"),
                               QStringLiteral("Berichtigen Sie die das Datum und evtl.\r\ndie Zeiteinstellung unter Windows."));
        EXPECT_EQ(dialog.Show(), right ? 1 : 0);
        messages.verify();
    }
}

TEST_F(DateCheck, StandsInTheMiddleOfItsOwner)
{
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    DLGDATUM dialog(&owner);
    dialog.CENTER();
    // Half of the space left over on each axis: a dialog 300 wide would start at (800 - 300) / 2 =
    // 250 inside the owner. mapToGlobal() is needed because pos() of a top-level window is in
    // screen coordinates.
    const QPoint middle = owner.mapToGlobal(QPoint((800 - dialog.width()) / 2, (600 - dialog.height()) / 2));
    EXPECT_EQ(dialog.pos(), middle);
}

} // namespace
