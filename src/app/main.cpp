// The main program: no arguments; settings file and data folder as the working folder gives them.
#include "articles/article_windows.h"
#include "customers/customer_windows.h"
#include "db/base/checkregistry.h"
#include "db/database/database.h"
#include "orders/order_windows.h"
#include "shell/app.h"
#include "shell/window_commands.h"
#include "util/pick_fillers.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Telv-Zezedazo"));
    application.setQuitOnLastWindowClosed(false);
    db::registerTableChecks(db::CheckRegistry::standard());
    db::registerPickFillers(PickFillers::standard());
    registerCustomers(WindowCommands::standard());
    registerArticles(WindowCommands::standard());
    registerOrders(WindowCommands::standard());
    APP app;
    app.START();
    return 0;
}
