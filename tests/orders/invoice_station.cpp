// A station for the tests of several stations at once: makes invoices from one order in a data
// folder shared with other stations. Arguments: the data folder (ending with a separator), the
// order number and how many invoices. It starts once a line arrives on its input, then prints one
// line per invoice: its number ("-" when none was made) and FEHLER (0 or 1), and "BOX title|text"
// for every box it was shown. Retry questions are answered "Yes", as a patient user would.
#include "orders/auf_ruri.h"
#include "patient_user.h"
#include "platform/gui/message_service.h"
#include "util/global_store.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    SETGLOBAL("DBF", platform::runtime::Value::text(argv[1]));
    telv::test::PatientUser user([](const platform::gui::MessageBoxRequest& box) {
        std::cout << "BOX " << box.title.toStdString() << "|" << box.text.toStdString() << std::endl;
    });
    platform::gui::MessageService::install(&user);
    const QString auftrag = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    std::string go;
    std::getline(std::cin, go);
    for (int i = 0; i < count; ++i) {
        const AUF_RURI calculation(auftrag, QStringLiteral("R"), QStringLiteral("N"));
        const QString number = calculation.RECHNUMM().isEmpty() ? QStringLiteral("-") : calculation.RECHNUMM();
        std::cout << number.toStdString() << " " << calculation.FEHLER() << std::endl;
    }
    platform::gui::MessageService::install(nullptr);
    return 0;
}
