/*
 * Loads a picture, then paints it from the stored state. NewImage sets m_valid only for a picture
 * that was decoded; pictureRect relies on that when it divides by the image's width and height,
 * and paintEvent draws into the rectangle it returns.
 */
#include "util/mydibcontrol.h"

#include "platform/gui/message_service.h"
#include "platform/os/paths.h"
#include "util/file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

namespace {

const QString kNoImage = QStringLiteral("-- No Saved Image Available --");

} // namespace

MyDIBControl::MyDIBControl(QWidget* owner)
    : QFrame(owner)
{
}

void MyDIBControl::NewImage(const QString& fileName)
{
    std::string drive, folder, base, extension;
    MySplitPath(fileName.toStdString(), drive, folder, base, extension);
    const QString file = QString::fromStdString(base + extension);
    const QString path = QString::fromStdString(platform::os::findIgnoringCase(drive + folder + base + extension));
    // Cleared before any check, so both failure paths leave nothing to paint.
    m_valid = false;

    if (file.isEmpty() || !QFileInfo(path).isFile()) {
        m_sizeText = kNoImage;
        update();
        return;
    }

    m_image = QImage();
    QFile input(path);
    if (input.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = input.readAll();
        // A short read leaves m_image null and so ends in the error box below.
        if (bytes.size() == input.size())
            m_image = QImage::fromData(bytes);
    }

    if (m_image.isNull()) {
        m_sizeText = kNoImage;
        platform::gui::MessageService::current().showBox(
            {"ERROR ", "Error reading image", platform::gui::MessageButtons::Ok, platform::gui::MessageIcon::Stop});
    } else {
        m_sizeText = QStringLiteral("%1 X %2  %3  %4K")
                         .arg(m_image.width())
                         .arg(m_image.height())
                         .arg(file)
                         .arg(QFileInfo(path).size() / 1000);
        m_valid = true;
    }
    update();
}

void MyDIBControl::StretchMode(bool stretch)
{
    m_stretch = stretch;
    update();
}

QRectF MyDIBControl::pictureRect() const
{
    if (!m_valid)
        return {};
    // The smaller ratio makes both sides fit: 640 x 480 in a 320 x 200 control gives min(0.5,
    // 0.417), about 267 x 200. Small pictures are enlarged likewise.
    const double zoom = m_stretch ? std::min(double(width()) / m_image.width(), double(height()) / m_image.height())
                                  : 1.0;
    return {0, 0, m_image.width() * zoom, m_image.height() * zoom};
}

void MyDIBControl::paintEvent(QPaintEvent* event)
{
    if (m_valid) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pictureRect(), m_image);
    }
    // Drawn last so the frame lies over the picture; the painter above has already gone out of
    // scope, as a widget takes one active painter at a time.
    QFrame::paintEvent(event);
}
