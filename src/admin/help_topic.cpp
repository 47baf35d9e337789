#include "admin/help_topic.h"

#include "admin/program_folders.h"
#include "platform/gui/message_service.h"

#include <QFileInfo>

void showHelpTopic(const QString& topic)
{
    const QString page = QString::fromStdString(programFolder()) + QStringLiteral("hilfe/") + topic + QStringLiteral(".html");
    if (!QFileInfo::exists(page) || !platform::gui::MessageService::current().openWithDesktop(page).ok())
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Keine Hilfe vorhanden.\r\n.. "));
}
