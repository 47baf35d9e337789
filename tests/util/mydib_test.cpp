/*
 * Drives MyDib with real picture files from a temporary folder and checks its caption, the bitmap
 * it holds and the rectangle it draws in, for good, broken and missing files and with stretching.
 * PB_WIN takes its folder from the global DBF, so those tests set that global before the call and
 * remove it afterwards. Message boxes and desktop opens are scripted and must be queued before the
 * call that causes them.
 */
#include "util/imagelib.h"
#include "util/global_store.h"
#include "util/mydib.h"

#include "scripted_message_service.h"
#include "temp_data_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <gtest/gtest.h>

using platform::runtime::Value;
using telv::test::ScriptedMessageService;
using telv::test::TempDataFolder;

namespace {

// Saves a picture of one colour and returns its full path. A failed save marks the test as failed
// but does not stop it.
QString writePicture(const TempDataFolder& folder, const char* name, QSize size, QColor colour, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QString::fromStdString(folder.file(name).string());
    EXPECT_TRUE(image.save(path, format));
    return path;
}

// Replaces a file of the same name. The QFile closes when the function returns, so the bytes are
// on disk before the caller loads the path.
QString writeBytes(const TempDataFolder& folder, const char* name, const QByteArray& bytes)
{
    const QString path = QString::fromStdString(folder.file(name).string());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Integer division drops the rest: 1999 bytes give "1K".
QString kiloText(const QString& path)
{
    return QString::number(QFileInfo(path).size() / 1000) + "K";
}

} // namespace

TEST(MyDib, PngAndJpegShowTheirSizeText)
{
    TempDataFolder folder;
    const QString png = writePicture(folder, "logo.png", {40, 20}, Qt::red, "PNG");
    const QString jpg = writePicture(folder, "bild.jpg", {640, 480}, Qt::darkGreen, "JPG");
    MyDib control;

    control.NewImage(png);
    EXPECT_EQ(control.XYSizeName(), "40 X 20  logo.png  " + kiloText(png));
    // The second load goes into the same control, so text and bitmap must both be replaced.
    control.NewImage(jpg);
    EXPECT_EQ(control.XYSizeName(), "640 X 480  bild.jpg  " + kiloText(jpg));
    EXPECT_EQ(control.BitMap().size(), QSize(640, 480));
}

TEST(MyDib, SizeIsCountedInWholeThousandsOfBytes)
{
    TempDataFolder folder;
    const QString path = writePicture(folder, "klein.png", {4, 4}, Qt::blue, "PNG");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    file.close();
    // The padding below is 999 minus this size and must not be negative.
    ASSERT_LT(png.size(), 999);

    MyDib control;
    // 999 / 1000 is 0 and 1000 / 1000 is 1. Rounding would turn the first into 1K, and a divisor
    // of 1024 would turn the second into 0K.
    for (const auto& [bytes, shown] : std::vector<std::pair<int, QString>>{{999, "0K"}, {1000, "1K"}}) {
        // Bytes after the picture's end mark are not read as picture.
        writeBytes(folder, "klein.png", png + QByteArray(bytes - png.size(), '\0'));
        control.NewImage(path);
        EXPECT_EQ(control.XYSizeName(), "4 X 4  klein.png  " + shown);
    }
}

TEST(MyDib, BrokenFileReportsAnError)
{
    TempDataFolder folder;
    // The first two bytes are the start mark of a JPEG, but no picture data follows.
    const QString path = writeBytes(folder, "kaputt.jpg", "\xff\xd8 this is no picture");
    ScriptedMessageService service;
    service.expectBox("ERROR ", "Error reading image");
    MyDib control;
    control.NewImage(path);
    EXPECT_EQ(service.interactions().at(0).icon, platform::gui::MessageIcon::Stop);
    EXPECT_TRUE(control.pictureRect().isEmpty());
}

TEST(MyDib, MissingFileKeepsTheOldPictureButShowsNone)
{
    TempDataFolder folder;
    MyDib control;
    // A picture is loaded first so that the failed load has something to keep.
    control.NewImage(writePicture(folder, "da.png", {10, 10}, Qt::red, "PNG"));
    control.NewImage(QString::fromStdString(folder.file("weg.png").string()));
    EXPECT_EQ(control.XYSizeName(), "-- No Saved Image Available --");
    // The old bitmap is still held, while the empty rectangle says that nothing of it is shown.
    EXPECT_FALSE(control.BitMap().isNull());
    EXPECT_TRUE(control.pictureRect().isEmpty());
    // A path that ends at the folder, with no file name, is treated like a missing file.
    control.NewImage(QString::fromStdString(folder.withSeparator()));
    EXPECT_EQ(control.XYSizeName(), "-- No Saved Image Available --");
}

TEST(MyDib, StretchFitsThePictureAndKeepsItsProportions)
{
    TempDataFolder folder;
    MyDib control;
    control.resize(100, 100);
    control.NewImage(writePicture(folder, "breit.png", {200, 100}, Qt::red, "PNG"));

    EXPECT_EQ(control.pictureRect(), QRectF(0, 0, 200, 100)) << "own size without stretch";
    // The smaller of 100/200 and 100/100 is the zoom, so 200 x 100 becomes 100 x 50 at the top
    // left.
    control.StretchMode(true);
    EXPECT_EQ(control.pictureRect(), QRectF(0, 0, 100, 50)) << "zoom 0.5";

    // The point (50, 25) is the middle of the drawn picture, (50, 75) lies in the free area below
    // it.
    const QImage shown = control.grab().toImage();
    EXPECT_EQ(shown.pixelColor(50, 25), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(50, 75), QColor(Qt::red));

    // Resizing alone changes the rectangle: the smaller of 300/200 and 600/100 is 1.5, which gives
    // 300 x 150.
    control.resize(300, 600);
    EXPECT_EQ(control.pictureRect(), QRectF(0, 0, 300, 150)) << "enlarged to fit";
}

TEST(PB_WIN, MissingLogoIsNamedInTheBox)
{
    TempDataFolder folder;
    SETGLOBAL("DBF", Value::text(folder.withSeparator()));
    ScriptedMessageService service;
    service.expectBox("INFO!", "Bild >M_F_LOGO.BMP< nicht vorhanden.");
    // The result is true although the logo is missing, so it does not tell whether a picture was
    // shown.
    EXPECT_TRUE(PB_WIN("M_F_LOGO.BMP"));
    FUNGLOBAL_("DBF", Value(), GlobalAction::KILL);
}

TEST(PB_WIN, LogoIsOpenedWithTheDesktopAndFoundWithoutRegardToCase)
{
    TempDataFolder folder;
    const QString stored = writePicture(folder, "A_G_LOGO.BMP", {8, 8}, Qt::white, "BMP");
    SETGLOBAL("DBF", Value::text(folder.withSeparator()));
    ScriptedMessageService service;
    // The script covers both calls below: the first open succeeds, the second fails and brings the
    // box. Each must ask for the name as stored on disk, not as passed in.
    service.expectOpen(stored, true)
        .expectOpen(stored, false)
        .expectBox("INFO!", "Es kann kein Bildbearbeitugsprogramm gefunden werden.");
    EXPECT_TRUE(PB_WIN("a_G_LOGO.BMP"));
    EXPECT_TRUE(PB_WIN("a_G_LOGO.BMP"));
    FUNGLOBAL_("DBF", Value(), GlobalAction::KILL);
}

TEST(INITIMAGELIB, WritesTheStartLineToTheDebugLog)
{
    // A lambda used as a plain function pointer cannot capture, so the list is static. It is
    // cleared because it would survive a repeated run in one process.
    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules("telv.imagelib.debug=true");
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
        if (QByteArray(context.category) == "telv.imagelib")
            lines << text;
    });
    INITIMAGELIB();
    // The earlier handler goes back in before the check, so later Qt messages no longer land in
    // the list.
    qInstallMessageHandler(previous);
    EXPECT_EQ(lines, QStringList({"IMAGELIB.DLL is loaded"}));
}
