// A station for the test of two stations invoicing one order at once (station_main.h): it opens the
// order window on the order's edit page before it starts, as a user who has the order in front of
// them, then presses "Neue Rechnung erzeugen" once and prints "done".
#include "orders/dtamiet_auft.h"
#include "station_main.h"

int main(int argc, char** argv)
{
    DTAMIET_AUFT* window = nullptr;
    return telv::test::runStation(
        argc, argv,
        [&window](const QString& auftrag) {
            window = new DTAMIET_AUFT(nullptr);
            window->orders().SETORDER(QStringLiteral("MA03"));
            window->orders().SEEK(platform::dataserver::FieldValue(auftrag), false);
            window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
        },
        [&window](const QString&, int) {
            window->PSHAUFT_BUCH();
            window->PSHENDE();
            return std::string("done");
        });
}
