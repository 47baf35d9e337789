// The report manager: no arguments; the settings file names the data folder.
#include "db/base/checkregistry.h"
#include "db/database/database.h"
#include "reportmanager/designer_window.h"
#include "reportmanager/rmapp.h"
#include "shell/program_run.h"

#include <QApplication>
#include <memory>

// The application object must exist before any window. The table checks and the designer opener
// are registered before START, so they are in place for whatever it opens. The exit code is 0
// whenever START returns.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ProgramRun::setUpApplication(application, QStringLiteral("Telv-ReportManager"));
    db::registerTableChecks(db::CheckRegistry::standard());
    reportmanager::ReportDesignerOpener::install(std::make_shared<reportmanager::DesignerWindowOpener>());
    reportmanager::APP app;
    app.START();
    return 0;
}
