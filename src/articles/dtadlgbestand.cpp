/*
 * Shows and changes the stock figures of one article. The constructor finds or makes the stock
 * record, recounts what was sold, stores that total and then shows the current stock. Goods
 * received and reductions both go through changeBaseStock, which differs only in the sign.
 * showCurrentStock reads the record and not the input, so a new figure must be written before it
 * is called.
 */
#include "articles/dtadlgbestand.h"

#include "articles/number_input.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "platform/gui/field_edit.h"
#include "platform/runtime/number_format.h"
#include "shell/record_writer.h"
#include "util/dlgstring.h"
#include "util/runden.h"

#include <QHash>

using platform::dataserver::FieldValue;

namespace {

// The quantity typed into the text input; 0 when cancelled or empty.
double askQuantity(QWidget* owner, const QString& description)
{
    dlgString input(owner);
    input.Laenge(10);
    input.Maske(QStringLiteral("99999.99"));
    input.txt(QStringLiteral("Menge:"));
    input.Beschreibung(description);
    input.Caption(QStringLiteral("Grundbestand"));
    input.Show();
    // Width 8 with 2 decimals matches the mask above: five digits, the point and two digits.
    return numberInput(input.rueck(), 8, 2);
}

QString stockText(double stock)
{
    // Adding 0.0 turns a negative zero left by rounding into a plain zero, so no minus sign
    // appears before 0. The text is padded on the left to 12 characters.
    return QString::fromStdString(platform::runtime::formatGerman(RUNDEN(stock, 2) + 0.0, 2, false)).rightJustified(12);
}

} // namespace

DTADLGBESTAND::DTADLGBESTAND(QWidget* owner, std::uint32_t artId, const QString& artNr, const QString& kurztext,
                             const QString& einheit, const QString& haendler)
    : DTADLGBESTAND_VO(owner)
    , m_artId(artId)
{
    addCommands<DTADLGBESTAND>({{"PSHENDE", &DTADLGBESTAND::PSHENDE},
                                {"PSHABBRUCH", &DTADLGBESTAND::PSHABBRUCH},
                                {"PSHGRUNDBESTAND", &DTADLGBESTAND::PSHGRUNDBESTAND},
                                {"PSHGRUNDRUECK", &DTADLGBESTAND::PSHGRUNDRUECK}});
    setDefaultCommand(QStringLiteral("PSHABBRUCH"));
    // When no record can be had, m_recno stays 0, which ends the constructor early and blocks
    // changeBaseStock.
    if (bestand().findOrAppend(artId))
        m_recno = bestand().RECNO();
    setWindowTitle(QStringLiteral(" Artnr.: ") + artNr.trimmed() + QStringLiteral(" - Kurztext: ") + kurztext.trimmed()
                   + QStringLiteral(" - Einheit: ") + einheit.trimmed() + QStringLiteral(" - Händler: ")
                   + haendler.trimmed());
    if (m_recno == 0)
        return;
    bestand().GoTo(m_recno);
    // The recount always replaces the stored total, also when it is 0; the lock ends with the write.
    RecordWriter(bestand()).write(QStringLiteral("B_LA_IST"), FieldValue(RUNDEN(soldInInvoices(), 2)));
    showCurrentStock();
}

void DTADLGBESTAND::showCurrentStock()
{
    // The current stock isn't stored but worked out: a base stock of 100 and 37.5 sold show as
    // 62.5. It is negative when more was sold than received.
    page().control<platform::gui::FieldEdit>(QStringLiteral("SLEAKTUELL"))
        ->setText(stockText(bestand().B_LA_GRUND.value().toNumber() - bestand().B_LA_IST.value().toNumber()));
}

double DTADLGBESTAND::soldInInvoices() const
{
    dbRuri_Art positions;
    // The loop below needs the positions of one article to lie together, so this order must be set
    // before the seek.
    positions.SETORDER(QStringLiteral("RA09"));
    positions.SuspendNotification();
    // A cancelled invoice gave its quantities back into stock.
    dbRURIVerw invoices;
    // Remembers the answer for each invoice number, so an invoice with several positions of the
    // article is looked up once.
    QHash<QString, bool> cancelled;
    double sum = 0;
    // Positions of 2 and 3 on a valid invoice and 4 on a cancelled one give 5. Without a match the
    // sum stays 0.
    if (positions.SEEK(FieldValue(double(m_artId)), false))
        for (; !positions.EoF() && positions.A_ART_ID.value() == double(m_artId); positions.Skip()) {
            const QString rechnum = positions.A_RECHNR.value();
            if (!cancelled.contains(rechnum))
                cancelled.insert(rechnum, invoices.cancelled(rechnum));
            if (!cancelled.value(rechnum))
                sum += positions.A_ANZAHL.value();
        }
    invoices.Close();
    positions.ResetNotification();
    positions.Close();
    return sum;
}

void DTADLGBESTAND::changeBaseStock(double sign, const QString& description)
{
    if (m_recno == 0 || !SAVEWIN())
        return;
    const double quantity = askQuantity(this, description);
    // Zero also stands for a cancelled or empty input, so nothing is written.
    if (quantity == 0.0)
        return;
    // The sum starts from the stored value passed in, not from the one on screen. With 50 stored,
    // a reduction of 12.5 gives 50 + (-1 * 12.5) = 37.5.
    RecordWriter(bestand()).update(QStringLiteral("B_LA_GRUND"), [sign, quantity](const FieldValue& stored) {
        return FieldValue(RUNDEN(stored.toNumber() + sign * quantity, 2));
    });
    // The current stock follows the base stock at once, not only when the dialog opens again.
    showCurrentStock();
}

void DTADLGBESTAND::PSHGRUNDBESTAND()
{
    changeBaseStock(1.0, QStringLiteral("Menge der neuen Lieferung."));
}

void DTADLGBESTAND::PSHGRUNDRUECK()
{
    changeBaseStock(-1.0, QStringLiteral("Bestand verkleinern."));
}

void DTADLGBESTAND::PSHENDE()
{
    accept();
}

// Ends like PSHENDE: changes to the base stock are already written, so there is nothing for a
// cancel to take back.
void DTADLGBESTAND::PSHABBRUCH()
{
    accept();
}
