/*
 * Chooses, measures and copies picture files for the article windows. The size check builds on
 * GETBILDGROESSE, and the copy builds on pictureFile(), which turns a stored name into a path in
 * the pictures folder. That folder is read from the global store at each call and not kept here,
 * so a changed setting counts from the next call on.
 */
#include "articles/article_pictures.h"

#include "db/documents/positionpicture.h"
#include "db/master/dbmiet_art.h"
#include "platform/gui/message_service.h"
#include "platform/os/paths.h"
#include "util/global_store.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

const QString kTitle = QStringLiteral("Hinweis!");

QString picturesFolder()
{
    // A value that is unset or of another type than text counts as no folder, which makes
    // pictureFile() return an empty path.
    const platform::runtime::Value folder = GETGLOBAL("BILDER");
    return folder.type() == platform::runtime::ValueType::Text ? QString::fromStdString(folder.asText()) : QString();
}

// The existing file of that name in any case of letters, else the name as given.
QString existingName(const QString& path)
{
    return QString::fromStdString(platform::os::findIgnoringCase(path.toStdString()));
}

} // namespace

QString BILDAUSWAHL()
{
    platform::gui::FileChooserRequest request;
    request.mode = platform::gui::ChooserMode::OpenFile;
    request.title = QStringLiteral("Bild auswählen");
    request.start = picturesFolder();
    request.filter = QStringLiteral("*.bmp;*.jpg;*.pcx;*.tga;*.png");
    return platform::gui::MessageService::current().chooseFile(request);
}

std::optional<QSize> GETBILDGROESSE(const QString& path)
{
    // isFile() also turns away a folder, which would pass a mere test for existence.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QImageReader reader(path);
    if (!reader.canRead())
        return std::nullopt;
    // The reader can often tell the size without decoding the picture. For a format that does not
    // offer this the size is invalid, and the picture is decoded in full to measure it.
    QSize size = reader.size();
    if (!size.isValid()) {
        const QImage image = reader.read();
        if (image.isNull())
            return std::nullopt;
        size = image.size();
    }
    return size;
}

bool CHECK_BILDGROESSE(const QString& path, int width, int height)
{
    const std::optional<QSize> size = GETBILDGROESSE(path);
    if (!size)
        return false;
    // Both limits are inclusive and both must hold: with 155 x 197 a picture of exactly that size
    // passes, while one of 156 x 100 leads to the question.
    if (size->width() <= width && size->height() <= height)
        return true;
    return platform::gui::questionBox(kTitle,
                                      QStringLiteral("Das Bild ") + path.trimmed() + QStringLiteral(" ist zu groß!")
                                          + QStringLiteral(" Das Bild kann verzerrt dargestellt werden, soll es "
                                                           "dennoch eingelesen werden?"),
                                      MessageButtons::YesNo, MessageIcon::Warning)
           == MessageAnswer::Yes;
}

bool KOPIERE_BILD_NACH_TELV_ZEZEDAZO(const QString& path)
{
    const QString source = path.trimmed();
    const QString name = db::PositionPicture::storedName(source);
    // The target is empty when the stored name is unusable or no folder is set; both cases end
    // with the copy error before any file is touched.
    const QString target = pictureFile(name);
    if (target.isEmpty()) {
        platform::gui::infoBox(kTitle, QStringLiteral("Kopiervorgang ist fehlerhaft!"));
        return false;
    }
    // Has to come before the removal below, which would otherwise erase the very file that is to
    // be copied. Case is ignored because the same file may be written in different letters.
    if (source.toUpper() == target.toUpper()) {
        platform::gui::infoBox(kTitle, QStringLiteral("Das Bild  > ") + target
                                           + QStringLiteral(" < kann sich nicht selbst Importiren!"));
        return false;
    }
    const QString existing = existingName(target);
    if (QFileInfo::exists(existing)) {
        if (platform::gui::questionBox(kTitle,
                                       QStringLiteral("Das Bild ") + name
                                           + QStringLiteral(" gibt es schon soll das vorhandene Bild überschrieben werden?"),
                                       MessageButtons::YesNo, MessageIcon::Warning)
            != MessageAnswer::Yes)
            return false;
        // QFile::copy does not overwrite an existing file, so the old picture has to go first.
        if (!QFile::remove(existing)) {
            platform::gui::infoBox(kTitle, QStringLiteral("Löschvorgang ist fehlerhaft!"));
            return false;
        }
    }
    if (!QFile::copy(source, target)) {
        platform::gui::infoBox(kTitle, QStringLiteral("Kopiervorgang ist fehlerhaft!"));
        return false;
    }
    return true;
}

QString pictureFile(const QString& storedName)
{
    const QString name = dbMiet_Art::bareFileName(storedName.trimmed());
    const QString folder = picturesFolder();
    if (name.isEmpty() || folder.isEmpty())
        return {};
    // Folder and name are joined as they are, so the folder value has to end with a separator:
    // "bilder/" and "a.bmp" give "bilder/a.bmp".
    return existingName(folder + name);
}
