/*
 * Translates the platform's own request and answer types to Qt's and back, so callers need no Qt
 * dialog classes. Boxes and choosers take the currently active window as their parent, and each
 * call blocks until the user has answered. Opening a file only hands it to the desktop.
 */
#include "platform/gui/qt_message_service.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

namespace platform::gui {

namespace {

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Stop: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Qt's filter syntax wants space-separated patterns in parentheses.
QString toQtFilter(const QString& filter)
{
    // An empty filter stays empty, which leaves the chooser unrestricted.
    if (filter.isEmpty())
        return {};
    // A list that already names its entries ("Bilder (*.bmp *.png);;Alle Dateien (*)") stands as it is.
    if (filter.contains(QLatin1Char('(')))
        return filter;
    // The patterns serve as the entry's label as well: "*.bmp;*.jpg" becomes "*.bmp *.jpg (*.bmp
    // *.jpg)".
    QString patterns = filter;
    patterns.replace(';', ' ');
    return patterns + " (" + patterns + ")";
}

} // namespace

// The caller owns the box through the returned pointer; showBox lets it go when it returns.
std::unique_ptr<QMessageBox> QtMessageService::makeBox(const MessageBoxRequest& box, QWidget* owner)
{
    return std::make_unique<QMessageBox>(toQt(box.icon), box.title, box.text, toQt(box.buttons), owner);
}

MessageAnswer QtMessageService::showBox(const MessageBoxRequest& box)
{
    const auto dialog = makeBox(box, QApplication::activeWindow());
    switch (dialog->exec()) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    // Cancel has no case of its own and ends here with any other result. The answer is always one
    // the box offered: Ok for a lone OK button, No for Yes/No, Cancel for the other two sets.
    default:
        if (box.buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return box.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

QString QtMessageService::chooseFile(const FileChooserRequest& request)
{
    QWidget* owner = QApplication::activeWindow();
    switch (request.mode) {
    case ChooserMode::OpenFile:
        return QFileDialog::getOpenFileName(owner, request.title, request.start, toQtFilter(request.filter));
    case ChooserMode::SaveFile:
        return QFileDialog::getSaveFileName(owner, request.title, request.start, toQtFilter(request.filter));
    case ChooserMode::Folder:
        return QFileDialog::getExistingDirectory(owner, request.title, request.start);
    }
    // Reached only by a mode outside the enumerators; the empty result reads as a cancelled
    // choice.
    return {};
}

// The pattern asks for at least two characters before the colon, so "C:\a.txt" stays a local file
// while "mailto:" counts as a scheme.
Status QtMessageService::openWithDesktop(const QString& path)
{
    // Web shortcuts and mail addresses come with their scheme; everything else is a local file.
    const QUrl url = path.contains(QRegularExpression("^[A-Za-z][A-Za-z0-9+.-]+:"))
                         ? QUrl(path)
                         : QUrl::fromLocalFile(path);
    // True means the desktop accepted the request, not that the program managed to open the file.
    if (QDesktopServices::openUrl(url))
        return success();
    return makeError(ErrorCode::Unsupported, "no program opens this file", path.toStdString());
}

int QtMessageService::runModal(QDialog& dialog)
{
    return dialog.exec();
}

} // namespace platform::gui
