/*
 * Drives a progress dialog the way a long-running job would: Count() sets the total, and Update()
 * moves the position and returns whether the user has cancelled. Simulated clicks and key presses
 * check the ways to cancel, and barPixel() reads colours from a grabbed image so that the painted
 * bar can be compared with paintedWidth() and barWidth().
 */
#include "util/dlglaufbalken.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The colour painted at x of the bar's middle line, in dialog pixels.
QColor barPixel(dlgLaufbalken& dlg, int x)
{
    // The geometry is relative to the field's parent, so it fits the grabbed image only while the
    // field lies directly in the dialog. The 2 added below skips the left edge of the field, so x
    // = 0 is the first pixel of the bar.
    const QRect frame = dlg.oDCSLEANZEIGE->geometry();
    const QImage image = dlg.grab().toImage();
    return image.pixelColor(frame.left() + 2 + x, frame.center().y());
}

} // namespace

TEST(dlgLaufbalken, CancelButtonCancelsButLeavesTheDialogOpen)
{
    dlgLaufbalken dlg;
    dlg.Count(10);
    dlg.Show();
    EXPECT_FALSE(dlg.Update(1));
    QTest::mouseClick(dlg.oDCpshCancel, Qt::LeftButton);
    EXPECT_TRUE(dlg.Update(2));
    EXPECT_TRUE(dlg.Update(3)) << "cancelling cannot be undone";
    EXPECT_TRUE(dlg.isVisible());
}

TEST(dlgLaufbalken, EscapeCancelsWhileCancellingIsAllowed)
{
    dlgLaufbalken dlg;
    dlg.Count(10);
    dlg.Show();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.Update(1));
    EXPECT_TRUE(dlg.isVisible());
}

TEST(dlgLaufbalken, WithCancellingOffNeitherButtonNorEscapeCancel)
{
    dlgLaufbalken dlg;
    dlg.Count(10);
    dlg.EnableCancel(false);
    dlg.Show();
    EXPECT_FALSE(dlg.oDCpshCancel->isEnabled());
    QTest::mouseClick(dlg.oDCpshCancel, Qt::LeftButton);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.Update(1));

    dlg.EnableCancel(true);
    EXPECT_FALSE(dlg.oDCpshCancel->isEnabled()) << "the button stays disabled";
    // The Escape pressed while cancelling was off had no effect on Update(1), so it takes this
    // second one to cancel.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.Update(2));
}

TEST(dlgLaufbalken, TextChangesOnlyWhenGiven)
{
    dlgLaufbalken dlg;
    dlg.Count(4);
    dlg.Update(1, QString("KUNDEN.dbf"));
    dlg.Update(2);
    EXPECT_EQ(dlg.oDCTXTANZEIGE->text(), "KUNDEN.dbf");
}

TEST(dlgLaufbalken, BarGrowsWithThePositionAndIsFullAtTheEnd)
{
    dlgLaufbalken dlg;
    dlg.Caption("Alle Indexe erneuern.");
    dlg.Count(4);
    dlg.Show();
    const int full = int(dlg.barWidth());
    ASSERT_GT(full, 100);
    dlg.Update(2);
    EXPECT_EQ(dlg.paintedWidth(), std::uint32_t(full / 2));
    // Sampling 3 pixels to either side of the edge avoids testing the edge itself: with a full
    // width of 200, position 2 of 4 paints 100, so 97 is blue and 103 is not.
    EXPECT_EQ(barPixel(dlg, full / 2 - 3), QColor(Qt::blue));
    EXPECT_NE(barPixel(dlg, full / 2 + 3), QColor(Qt::blue));
    dlg.Update(4);
    EXPECT_EQ(barPixel(dlg, full - 1), QColor(Qt::blue));
}

TEST(dlgLaufbalken, EachDialogPaintsItsOwnBar)
{
    // The second run would fail if the painted width were carried over from the first dialog.
    for (int run = 0; run < 2; ++run) {
        dlgLaufbalken dlg;
        dlg.Count(2);
        dlg.Show();
        dlg.Update(1);
        EXPECT_EQ(dlg.paintedWidth(), dlg.barWidth() / 2);
        EXPECT_EQ(barPixel(dlg, 5), QColor(Qt::blue)) << "run " << run;
    }
}

TEST(dlgLaufbalken, PendingEventsRunEveryStepthPosition)
{
    for (int step : {0, -3, 1, 5}) {
        dlgLaufbalken dlg;
        dlg.NextStep(step);
        dlg.Count(10);
        int ran = 0;
        // The queued call runs only when events are processed, so ran shows whether Update() did
        // that. With step 5 it is still 0 after position 1 and becomes 1 at position 5; steps of 1
        // or less process events at position 1 already.
        QMetaObject::invokeMethod(&dlg, [&ran] { ++ran; }, Qt::QueuedConnection);
        dlg.Update(1);
        EXPECT_EQ(ran, step > 1 ? 0 : 1) << "step " << step;
        dlg.Update(5);
        EXPECT_EQ(ran, 1) << "step " << step;
    }
}
