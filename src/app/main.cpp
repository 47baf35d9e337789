// The main program: no arguments; the settings file names the data folder.
#include "admin/ddlgdatenpfadbewegen.h"
#include "articles/article_windows.h"
#include "customers/customer_windows.h"
#include "db/base/checkregistry.h"
#include "db/database/database.h"
#include "dunning/dunning_windows.h"
#include "exchange/exchange_windows.h"
#include "invoices/invoice_windows.h"
#include "orders/order_windows.h"
#include "print/print_windows.h"
#include "settings/settings_windows.h"
#include "shell/app.h"
#include "shell/program_run.h"
#include "shell/maintenance.h"
#include "shell/window_commands.h"
#include "update/ddlgtelv_update_altver.h"
#include "util/pick_fillers.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Widgets and dialogs need a living QApplication. As the first local of main it is also
    // destroyed last, after `app`.
    QApplication application(argc, argv);
    ProgramRun::setUpApplication(application, QStringLiteral("Telv-Zezedazo"));
    // The registrations from here on fill shared registries and have to come before START: a
    // command, picker or table check that is asked for earlier would not be found there.
    db::registerTableChecks(db::CheckRegistry::standard());
    db::registerPickFillers(PickFillers::standard());
    registerCustomers(WindowCommands::standard());
    registerArticles(WindowCommands::standard());
    registerOrders(WindowCommands::standard());
    registerPrinting(WindowCommands::standard());
    registerExchange(WindowCommands::standard());
    registerSettings(WindowCommands::standard());
    registerDunning(WindowCommands::standard());
    registerInvoices();
    // The three maintenance routines are handed over as functions, so the shell can run them
    // without including the headers that declare them.
    MaintenanceRoutines::standard().setFolderMove(runFolderMove);
    MaintenanceRoutines::standard().setTakeover(runTakeover);
    MaintenanceRoutines::standard().setTakeoverRecovery(recoverTakeover);
    APP app;
    app.START();
    // The exit code is 0 whenever START returns, so a calling script cannot tell from it how the
    // session went.
    return 0;
}
