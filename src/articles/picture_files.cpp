/*
 * Chooses, checks, names and copies the picture files of the articles. An import goes through
 * BILDAUSWAHL, pictureNameFits, CHECK_BILDGROESSE and KOPIERE_BILD_NACH_TELV_ZEZEDAZO, each of
 * which can end it. Records store a bare name, and picturePath turns it into a path in the folder
 * set under BILDER. Existing files are looked up without regard to case, so a name stored in other
 * letters is still found.
 */
#include "articles/picture_files.h"

#include "admin/global_text.h"
#include "platform/gui/message_service.h"
#include "platform/os/paths.h"
#include "util/file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

const QString kHinweis = QStringLiteral("Hinweis!");

// Tells whether two paths mean one file: first by spelling, ignoring case, then by canonical path,
// which also sees through links and "..".
bool samePicture(const QString& source, const QString& target)
{
    if (source.toUpper() == target.toUpper())
        return true;
    const QString canonical = QFileInfo(source).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; without the first test, two
    // missing files would count as the same picture.
    return !canonical.isEmpty() && canonical == QFileInfo(target).canonicalFilePath();
}

} // namespace

QString BILDAUSWAHL(QWidget*)
{
    static const QString filters = QStringLiteral(
        "All Pictures (*.bmp *.jpg *.pcx *.tga *.png);;All files (*);;BMP - OS/2 or Windows Bitmap (*.bmp);;"
        "JPG - JPEG - JFIF Compliant (*.jpg);;PCX - Zsoft Paintbrush (*.pcx);;TGA - Truevision Targa (*.tga);;"
        "PNG - Portable Network Graphics (*.png)");
    return platform::gui::MessageService::current().chooseFile(
        {platform::gui::ChooserMode::OpenFile, QStringLiteral("Bild importieren"), QString(), filters});
}

// Gives the size in pixels, or nothing when the file is missing or is no picture Qt can read.
std::optional<QSize> GETBILDGROESSE(QWidget*, const QString& path)
{
    const QString file = QString::fromStdString(platform::os::findIgnoringCase(path.trimmed().toStdString()));
    if (!QFileInfo(file).isFile())
        return std::nullopt;
    QImageReader reader(file);
    // The format is taken from the content, so a PNG file named .jpg is still read.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return std::nullopt;
    return size;
}

// True means the import may go on. With a limit of 400 by 300, a picture of 400 by 300 passes at
// once, while 401 by 300 needs the user's "Ja". An unreadable picture is refused without a
// question.
bool CHECK_BILDGROESSE(QWidget* owner, const QString& path, int maxWidth, int maxHeight)
{
    const std::optional<QSize> size = GETBILDGROESSE(owner, path);
    if (!size)
        return false;
    if (size->width() <= maxWidth && size->height() <= maxHeight)
        return true;
    return platform::gui::questionBox(kHinweis,
                                      QStringLiteral("Das Bild ") + path.trimmed() + QStringLiteral(" ist zu groß!")
                                          + QStringLiteral(" Das Bild kann verzerrt dargestellt werden, soll es "
                                                           "dennoch eingelesen werden?"),
                                      MessageButtons::YesNo, MessageIcon::Warning)
           == MessageAnswer::Yes;
}

bool KOPIERE_BILD_NACH_TELV_ZEZEDAZO(QWidget*, const QString& source)
{
    const QString from = source.trimmed();
    const QString name = pictureName(from);
    const QString target = picturePath(name);
    // The target is empty when the source gives no name or when no pictures folder is set.
    if (target.isEmpty()) {
        platform::gui::infoBox(kHinweis, QStringLiteral("Kopiervorgang ist fehlerhaft!"));
        return false;
    }
    // This test must come before the overwrite step, which would otherwise delete the source file
    // and leave nothing to copy.
    if (samePicture(from, target)) {
        platform::gui::infoBox(kHinweis, QStringLiteral("Das Bild  > ") + target
                                             + QStringLiteral(" < kann sich nicht selbst Importiren!"));
        return false;
    }
    // A picture of that name in any case is the same picture for a Windows station.
    const QString existing = QString::fromStdString(platform::os::findIgnoringCase(target.toStdString()));
    if (QFileInfo::exists(existing)) {
        if (platform::gui::questionBox(kHinweis,
                                       QStringLiteral("Das Bild ") + name
                                           + QStringLiteral(" gibt es schon soll das vorhandene Bild überschrieben werden?"),
                                       MessageButtons::YesNo, MessageIcon::Warning)
            != MessageAnswer::Yes)
            return false;
        // QFile::copy does not overwrite, so the old file has to go first. The removal uses the
        // spelling found on disk, which can differ from the target in case.
        if (!QFile::remove(existing)) {
            platform::gui::infoBox(kHinweis, QStringLiteral("Löschvorgang ist fehlerhaft!"));
            return false;
        }
    }
    if (!QFile::copy(from, target)) {
        platform::gui::infoBox(kHinweis, QStringLiteral("Kopiervorgang ist fehlerhaft!"));
        return false;
    }
    return true;
}

// Checks the stored name, not the whole path, against the field length. With a width of 12,
// "haus-vorn.jpg" has 13 characters and is refused with a message, while a name of exactly 12
// fits.
bool pictureNameFits(const QString& path, int width)
{
    if (pictureName(path).size() <= width)
        return true;
    platform::gui::infoBox(kHinweis, QStringLiteral("Der Name des Bildes ist zu lang: höchstens %1 Zeichen.").arg(width));
    return false;
}

QString pictureName(const QString& path)
{
    return QString::fromStdString(PictureName(path.trimmed().toStdString()));
}

// The stored name passes through pictureName again, so surrounding blanks are dropped. The result
// is empty when the name or the folder is missing.
QString picturePath(const QString& storedName)
{
    const QString name = pictureName(storedName);
    QString folder = globalText("BILDER");
    if (name.isEmpty() || folder.trimmed().isEmpty())
        return {};
    // The test above guarantees a folder that is not empty, which back() needs. "C:/Bilder" and
    // "C:/Bilder/" both lead to "C:/Bilder/haus.bmp".
    if (!platform::os::isSeparator(folder.back().toLatin1()))
        folder += QLatin1Char('/');
    return folder + name;
}
