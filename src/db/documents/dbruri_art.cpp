/*
 * Opens the invoice positions in the data folder and fills a position from an order position. The
 * mapped fields are copied first, then the number, the ident and the text are written on their
 * own.
 */
#include "db/documents/dbruri_art.h"

#include "db/base/datafolder.h"
#include "db/documents/dbauft_art.h"
#include "db/documents/positioncopy.h"

dbRuri_Art::dbRuri_Art(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : PositionTable(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

bool dbRuri_Art::copyOrderPosition(dbAuft_Art& position, const QString& rechnr, platform::runtime::Date from,
                                   platform::runtime::Date until)
{
    // The map holds none of the three fields written below, so neither step overwrites the other.
    if (!db::PositionCopy::copyFields(position, *this, db::PositionCopy::orderToInvoice()))
        return false;
    // The dates are longer than their placeholders: the field keeps what fits.
    const QString text =
        db::PositionCopy::insertPeriod(position.A_TEXT.value(), from, until).left(FIELDLEN(A_TEXT.name()));
    // The && chain stops at the first refused write; earlier writes stay in the record.
    return !FIELDPUT(A_RECHNR.name(), rechnr).isNil() && !FIELDPUT(A_IDENT.name(), QString()).isNil()
           && !FIELDPUT(A_TEXT.name(), text).isNil();
}
