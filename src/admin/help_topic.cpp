/*
 * Looks for the topic's page in the help folder without regard to case and falls back to the index
 * page. The second existence test covers whichever page was chosen, so the box appears when
 * neither is there.
 */
#include "admin/help_topic.h"

#include "admin/program_folders.h"
#include "platform/gui/help_viewer.h"
#include "platform/gui/message_service.h"
#include "platform/os/paths.h"

#include <QFileInfo>

void showHelpTopic(QWidget* owner, const QString& topic)
{
    const std::string folder = programFolder() + "hilfe/";
    QString page = QString::fromStdString(platform::os::findIgnoringCase(folder + topic.toStdString() + ".html"));
    if (!QFileInfo::exists(page))
        page = QString::fromStdString(platform::os::findIgnoringCase(folder + "index.html"));
    if (!QFileInfo::exists(page)) {
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Keine Hilfe vorhanden.\r\n.. "));
        return;
    }
    platform::gui::HelpViewer::showPage(owner, page);
}
