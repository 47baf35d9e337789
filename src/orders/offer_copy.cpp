/*
 * Copies positions within one table through two table objects, one walking the source number and
 * the other appending, so that an append does not move the reading position.
 */
#include "orders/offer_copy.h"

#include "db/documents/dbauft_art.h"
#include "db/documents/positioncopy.h"

int OfferCopy::copyPositions(const QString& from, const QString& to)
{
    // Trimmed and in upper case, because each record's number is brought to the same form before
    // the comparison.
    const QString key = from.trimmed().toUpper();
    dbAuft_Art reading;
    dbAuft_Art writing;
    reading.SETORDER(QStringLiteral("AA01"));
    int copies = 0;
    // The copies carry the new number and sort after the offer's positions: the walk never meets them.
    if (!key.isEmpty() && reading.SEEK(platform::dataserver::FieldValue(key), false)) {
        for (; !reading.EoF() && reading.A_AUFTRAG.value().trimmed().toUpper() == key; reading.Skip(1)) {
            if (!writing.append())
                continue;
            // Counted only when the number, the fields and the commit all succeeded.
            if (!writing.A_AUFTRAG.assign(to).isEmpty()
                && db::PositionCopy::copyFields(reading, writing, db::PositionCopy::offerToOrder()) && writing.Commit())
                ++copies;
            writing.Skip(0);
            writing.UNlock();
        }
    }
    reading.Close();
    writing.Close();
    return copies;
}
