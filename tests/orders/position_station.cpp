// A station for the tests of several stations adding positions to one order at once. Arguments:
// the data folder (ending with a separator), the order number and how many positions. It starts
// once a line arrives on its input, then adds the positions, by turns as empty positions through
// the position dialog and as articles taken over, and prints the number each one got ("-" when
// none was added) and "BOX title|text" for every box it was shown. Retry questions are answered
// "Yes", as a patient user would.
#include "orders/dtadlgaufpos.h"
#include "orders/position_takeover.h"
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
        double number = -1;
        if (i % 2 == 0) {
            DTADLGAUFPOS dialog(nullptr, 0, auftrag, QString(), QStringLiteral("LEER"));
            if (dialog.SATZNUMMER() != 0)
                number = dialog.table()->FIELDGET("A_POSITION").toNumber();
        } else {
            TakenArticle article;
            article.artNr = QStringLiteral("S-%1").arg(i);
            article.preis = 1;
            const std::unique_ptr<DBGRUNDSERVER> positions = PositionKind::order().open();
            if (const std::uint32_t recno = PositionTakeover::append(PositionKind::order(), auftrag, article);
                recno != 0 && positions->GoTo(recno))
                number = positions->FIELDGET("A_POSITION").toNumber();
            positions->Close();
        }
        std::cout << (number < 0 ? std::string("-") : std::to_string(int(number))) << std::endl;
    }
    platform::gui::MessageService::install(nullptr);
    return 0;
}
