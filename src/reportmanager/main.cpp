// The report manager: no arguments; the settings file names the data folder.
#include "db/base/checkregistry.h"
#include "db/database/database.h"
#include "platform/gui/german_qt_texts.h"
#include "reportmanager/designer_window.h"
#include "reportmanager/rmapp.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Telv-ReportManager"));
    application.setQuitOnLastWindowClosed(false);
    platform::gui::installGermanQtTexts(application);
    db::registerTableChecks(db::CheckRegistry::standard());
    reportmanager::ReportDesignerOpener::install(std::make_shared<reportmanager::DesignerWindowOpener>());
    reportmanager::APP app;
    app.START();
    return 0;
}
