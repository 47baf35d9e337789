// A station for the tests of several stations adding positions to one order at once (station_main.h):
// the steps add positions, by turns as empty positions through the position dialog and as articles
// taken over; each prints the number the position got ("-" when none was added).
#include "documents/position_takeover.h"
#include "orders/dtadlgaufpos.h"
#include "station_main.h"

#include <memory>

int main(int argc, char** argv)
{
    return telv::test::runStation(argc, argv, [](const QString& auftrag, int i) {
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
        return number < 0 ? std::string("-") : std::to_string(int(number));
    });
}
