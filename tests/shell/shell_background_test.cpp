/*
 * Checks the painted background of the main window and the size the window opens with. The
 * gradient is first painted into an image and compared with calculated colours, and that image
 * then serves as the reference for the background widget. The last two tests show a complete main
 * window, one to save a picture and one to compare it with the free screen area.
 */
#include "shell/shell_background.h"
#include "shell/shell_painting.h"
#include "shell/winshell.h"

#include "scripted_message_service.h"
#include "temp_data_folder.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

// The image starts out red, which the gradient doesn't contain, so a row left unpainted would show
// up. A width of 40 is enough because the colour depends on the row alone.
QImage gradient(int height)
{
    QImage image(40, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    ShellPainting::GradientFill(painter, image.size());
    return image;
}

} // namespace

TEST(ShellBackground, GradientStepsDownOneRowAtATime)
{
    const QImage image = gradient(255);
    for (int row = 0; row < 255; ++row) {
        // With 255 rows each row is one step: row 0 gives 255 - 1 = 254 and row 254 gives 255 -
        // 255 = 0. The lower limit of 1 has no effect at this height.
        const int expected = 255 - std::max(1, (row + 1) * 255 / 255);
        ASSERT_EQ(image.pixelColor(10, row), QColor(0, expected, expected)) << "row " << row;
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 254, 254));
    EXPECT_EQ(image.pixelColor(39, 254), QColor(0, 0, 0));
}

TEST(ShellBackground, FirstRowsOfTallAreaKeepTheLeastStep)
{
    // In whole numbers 1 * 255 / 600 and 2 * 255 / 600 are 0 and are raised to 1, while 3 * 255 /
    // 600 is 1 by itself. The first three rows therefore share the value 254.
    const QImage image = gradient(600);
    EXPECT_EQ(image.pixelColor(5, 0), QColor(0, 254, 254));
    EXPECT_EQ(image.pixelColor(5, 1), QColor(0, 254, 254));
    EXPECT_EQ(image.pixelColor(5, 2), QColor(0, 254, 254));
    EXPECT_EQ(image.pixelColor(5, 599), QColor(0, 0, 0));
}

TEST(ShellBackground, TitleIsWhiteOverBlackShadowAndEmptyTitleDrawsGradientOnly)
{
    ShellBackground area;
    area.resize(600, 300);
    area.setGradientTitle(QString());
    const QImage plain = area.grab().toImage();
    area.setGradientTitle(QStringLiteral("Telv-Zezedazo"));
    const QImage titled = area.grab().toImage();
    // The narrow reference can be stretched sideways without changing a colour, since its height
    // already fits. Its format is converted so that the two images can be compared.
    EXPECT_EQ(plain, gradient(plain.height()).scaled(plain.size()).convertToFormat(plain.format()));
    int white = 0;
    int black = 0;
    for (int x = 0; x < titled.width(); ++x) {
        // Only the middle row is searched. With 300 rows the gradient there is (0, 127, 127), so
        // white and black can come only from the title and its shadow.
        const QColor c = titled.pixelColor(x, titled.height() / 2);
        white += c == QColor(Qt::white);
        black += c == QColor(Qt::black);
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(black, 0);
}

TEST(ShellBackground, MainWindowScreenshot)
{
    WINSHELL shell;
    shell.SHELLVOGABEGROESSE();
    shell.show();
    const QImage image = shell.grab().toImage();
    const auto file = telv::test::artifactFolder() / "winshell.png";
    EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
}

TEST(ShellBackground, MainWindowStaysInsideTheScreensFreeArea)
{
    WINSHELL shell;
    shell.SHELLVOGABEGROESSE();
    shell.show();
    const QRect free = shell.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(shell.frameGeometry())) << "screen " << free.width() << "x" << free.height();
    EXPECT_LE(shell.width(), 980);
    EXPECT_LE(shell.height(), 720);
    // The status bar's position is relative to the window, so it is shifted by the window's
    // position to get screen coordinates.
    EXPECT_TRUE(free.contains(shell.statusBar()->geometry().translated(shell.geometry().topLeft())));
    // The exact size is required only where the free area has at least 1056 by 830 pixels; on a
    // smaller screen just the limits above apply.
    if (free.width() >= 980 + 76 && free.height() >= 720 + 110) {
        EXPECT_EQ(shell.size(), QSize(980, 720)) << "the usual size where the screen has room";
    }
}
