/*
 * Answers every request at once from fixed rules, so a caller is never held up; showBox picks the
 * refusing answer wherever the buttons offer one.
 */
#include "tools/console_message_service.h"

#include <QDialog>

namespace tools {

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;

MessageAnswer ConsoleMessageService::showBox(const platform::gui::MessageBoxRequest& box)
{
    QString text = box.text;
    // A text of several lines goes out as one; only the pair of carriage return and line feed is
    // replaced, a lone line feed stays.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    m_err << box.title.toStdString() << ": " << text.toStdString() << "\n";
    switch (box.buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        break;
    }
    return MessageAnswer::No;
}

QString ConsoleMessageService::chooseFile(const platform::gui::FileChooserRequest&)
{
    return {};
}

platform::Status ConsoleMessageService::openWithDesktop(const QString& path)
{
    return platform::makeError(platform::ErrorCode::Unsupported, "no desktop", path.toStdString());
}

int ConsoleMessageService::runModal(QDialog&)
{
    return QDialog::Rejected;
}

} // namespace tools
