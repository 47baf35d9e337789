// A station for the test of several stations working in the invoice register at once
// (station_main.h): each step books a payment of 1.00 on invoice 1 or 2 by turns and adds an empty
// position to the invoice named on the command line through the invoice position editor; it prints
// the number the position got ("-" when none was added) and "!" when the payment was not booked.
#include "db/documents/dbruriverw.h"
#include "invoices/dtadlgrechart_edit.h"
#include "invoices/payment_booking.h"
#include "station_main.h"

int main(int argc, char** argv)
{
    return telv::test::runStation(argc, argv, [](const QString& rechnum, int i) {
        std::string line;
        {
            dbRURIVerw invoices;
            const QString paid = QStringLiteral("%1").arg(1 + i % 2, 9, 10, QLatin1Char('0'));
            const bool booked = invoices.SETORDER(QStringLiteral("I03")) && invoices.SEEK(paid)
                                && PaymentBooking::book(invoices, platform::runtime::Date::today(), Money::of(1.0),
                                                        QStringLiteral("Bar"));
            invoices.Close();
            if (!booked)
                line = "!";
        }
        DTADLGRECHART_EDIT editor(nullptr, 0, rechnum, QString(), QStringLiteral("LEER"));
        if (editor.SATZNUMMER() == 0)
            return line + "-";
        return line + std::to_string(int(editor.table()->FIELDGET("A_POSITION").toNumber()));
    });
}
