/*
 * Logs the start and end of the image readers and opens a picture from the folder stored as "DBF"
 * in the global store, which has to be set before PB_WIN runs.
 */
#include "util/imagelib.h"

#include "platform/gui/message_service.h"
#include "platform/os/paths.h"
#include "util/global_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcImageLib, "telv.imagelib")

} // namespace

void INITIMAGELIB()
{
    // Qt calls the routine when the application object is destroyed.
    qAddPostRoutine(EXITIMAGELIB);
    qCDebug(lcImageLib) << "IMAGELIB.DLL is loaded";
}

void EXITIMAGELIB()
{
    qCDebug(lcImageLib) << "Freeing up IMAGELIB.DLL";
}

bool PB_WIN(const QString& fileName)
{
    const platform::runtime::Value folder = GETGLOBAL("DBF");
    // A missing or non-text value leaves the folder empty. The name is appended without a
    // separator, so the stored folder has to end with one.
    const std::string dataFolder = folder.type() == platform::runtime::ValueType::Text ? folder.asText() : std::string();
    const QString path = QString::fromStdString(platform::os::findIgnoringCase(dataFolder + fileName.toStdString()));
    if (!QFileInfo(path).isFile()) {
        platform::gui::infoBox("INFO!", "Bild >" + fileName + "< nicht vorhanden.");
        return true;
    }
    if (!platform::gui::MessageService::current().openWithDesktop(path).ok())
        platform::gui::infoBox("INFO!", "Es kann kein Bildbearbeitugsprogramm gefunden werden.");
    return true;
}
