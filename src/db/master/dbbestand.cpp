/*
 * Looks up an article's stock record, creates it when needed, books sales on it and reports what
 * is left. Every path goes through seekArticle, which leaves order B02 active and the found record
 * current. Changes are made under a lock, and what was checked before the lock is checked again
 * after it.
 */
#include "db/master/dbbestand.h"

#include "db/base/datafolder.h"
#include "platform/runtime/number_format.h"
#include "util/runden.h"

const QString dbBESTAND::kKeineVorgaben = QStringLiteral("Keine Vorgaben");

dbBESTAND::dbBESTAND(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbBestand_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

bool dbBESTAND::seekArticle(double artId)
{
    // Id 0 stands for no article and is refused before the order or the record changes.
    return artId != 0.0 && SETORDER(QStringLiteral("B02")) && SEEK(FieldValue(artId), false);
}

bool dbBESTAND::findOrAppend(double artId)
{
    if (artId == 0.0)
        return false;
    // The first seek runs without a lock, so the file is locked only when a record seems to be
    // missing.
    if (seekArticle(artId))
        return true;
    if (!FLOCK())
        return false;
    // Another station may have appended the record since the first seek.
    bool found = seekArticle(artId);
    if (!found && append()) {
        found = !FIELDPUT(QStringLiteral("B_ART_NR"), artId).isNil();
        // Commit stands first so that it also runs when the id was refused.
        found = Commit() && found;
    }
    UNlock();
    return found;
}

bool dbBESTAND::kept()
{
    return B_LA_GRUND.value().toNumber() > 0.0;
}

dbBESTAND::Booking dbBESTAND::book(double artId, double quantity)
{
    if (!seekArticle(artId) || !kept())
        return Booking::NotKept;
    if (!RLOCK())
        return Booking::Failed;
    // The lock re-read the record: another station's booking is in these values.
    if (!kept()) {
        UNlock();
        return Booking::NotKept;
    }
    // With 7.5 sold, a booking of 1 gives 8.5; of 10 received, 1.5 remain, which is below a
    // minimum of 2.
    const double sold = RUNDEN(B_LA_IST.value().toNumber() + quantity, 2);
    const bool written = !B_LA_IST.assign(sold).isNil();
    const bool committed = Commit();
    const double stock = RUNDEN(B_LA_GRUND.value().toNumber() - sold, 2);
    // Compared before the unlock, so stock and minimum belong to the same state of the record. A
    // stock equal to the minimum is not low.
    const bool low = stock < B_LA_MIN.value().toNumber();
    UNlock();
    if (!written || !committed)
        return Booking::Failed;
    return low ? Booking::BelowMinimum : Booking::Booked;
}

QString dbBESTAND::remainingStock(double artId)
{
    if (!seekArticle(artId) || !kept())
        return kKeineVorgaben;
    // Adding 0 turns a rounded -0 into 0.
    const double stock = RUNDEN(B_LA_GRUND.value().toNumber() - B_LA_IST.value().toNumber(), 2) + 0.0;
    return QString::fromStdString(platform::runtime::formatGerman(stock, 2, false));
}
