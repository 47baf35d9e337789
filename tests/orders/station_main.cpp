/*
 * Runs one station process: it sets up an offscreen Qt application whose message boxes are
 * printed, waits for a line of input, then prints the result of each step.
 */
#include "station_main.h"

#include "patient_user.h"
#include "platform/gui/message_service.h"
#include "util/global_store.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>

namespace telv::test {

int runStation(int argc, char** argv, const StationWork& work)
{
    return runStation(argc, argv, {}, work);
}

int runStation(int argc, char** argv, const std::function<void(const QString& document)>& prepare,
               const StationWork& work)
{
    if (argc != 4)
        return 2;
    // Must come before QApplication, which picks its platform plugin while it is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    SETGLOBAL("DBF", platform::runtime::Value::text(argv[1]));
    PatientUser user([](const platform::gui::MessageBoxRequest& box) {
        std::cout << "BOX " << box.title.toStdString() << "|" << box.text.toStdString() << std::endl;
    });
    platform::gui::MessageService::install(&user);
    const QString document = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    // An empty prepare, as the shorter overload passes, prints no "ready".
    if (prepare) {
        prepare(document);
        std::cout << "ready" << std::endl;
    }
    std::string go;
    std::getline(std::cin, go);
    for (int i = 0; i < count; ++i)
        std::cout << work(document, i) << std::endl;
    // The user object lives on this stack, so it is uninstalled before it is destroyed.
    platform::gui::MessageService::install(nullptr);
    return 0;
}

} // namespace telv::test
