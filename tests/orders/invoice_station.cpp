// A station for the tests of several stations at once (station_main.h): makes invoices from one
// order in a data folder shared with other stations; each step prints the invoice's number ("-"
// when none was made) and FEHLER (0 or 1).
#include "orders/auf_ruri.h"
#include "station_main.h"

int main(int argc, char** argv)
{
    return telv::test::runStation(argc, argv, [](const QString& auftrag, int) {
        const AUF_RURI calculation(auftrag, QStringLiteral("R"), QStringLiteral("N"));
        const QString number = calculation.RECHNUMM().isEmpty() ? QStringLiteral("-") : calculation.RECHNUMM();
        return number.toStdString() + " " + std::to_string(calculation.FEHLER());
    });
}
