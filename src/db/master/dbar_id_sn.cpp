/*
 * Draws the next position ident for the serial-number table and turns idents into numbers and
 * back. A draw holds the file lock from reading the highest ident until the new record is
 * committed.
 */
#include "db/master/dbar_id_sn.h"

#include "db/base/datafolder.h"
#include "platform/runtime/date.h"

dbAR_ID_SN::dbAR_ID_SN(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbAR_ID_SN_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

QString dbAR_ID_SN::identText(std::int64_t number)
{
    // The zeros keep text order equal to number order up to ten digits: 42 gives "I0000000042" and
    // six blanks.
    return (QLatin1Char('I') + QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0'))).leftJustified(kIdentWidth);
}

std::int64_t dbAR_ID_SN::identNumber(const QString& ident)
{
    // Skips the first character unchecked, whatever letter it is.
    const QString digits = ident.mid(1, kIdentWidth - 1).trimmed();
    std::int64_t number = 0;
    for (const QChar c : digits) {
        // Stops at the first non-digit, keeping what was read so far; the bound keeps the next
        // step from overflowing.
        if (!c.isDigit() || number > (INT64_MAX - 9) / 10)
            break;
        number = number * 10 + c.digitValue();
    }
    return number;
}

QString dbAR_ID_SN::drawPositionIdent(const Position& position)
{
    if (!SETORDER(QStringLiteral("A01")) || !FLOCK())
        return {};
    QString ident;
    GoTop();
    if (GoBottom()) {
        // An empty table gives no text, which reads as 0, so the first ident drawn is number 1.
        const QString highest = EoF() ? QString() : A_ID.value().toText();
        ident = identText(identNumber(highest) + 1);
        if (append()) {
            // The chain stops at the first refused field, and the remaining fields are then not
            // written.
            const bool written = !A_ID.assign(ident).isNil() && !A_ART_NR.assign(position.artId).isNil()
                                 && !A_RECHNR.assign(position.rechNr.toUpper()).isNil()
                                 && !A_ART_BEZ.assign(position.artNr).isNil()
                                 && !A_ART_KURZ.assign(position.artKurz).isNil()
                                 && !A_ANGEL.assign(platform::runtime::Date::today()).isNil()
                                 && !A_HAENDLER.assign(position.haendler).isNil()
                                 && !A_KUN_NR.assign(position.kunNr.toUpper()).isNil();
            // Commit stands first so that it runs even after a refused field; the caller gets an
            // ident only when both succeeded.
            if (!(Commit() && written))
                ident.clear();
        } else {
            ident.clear();
        }
    }
    UNlock();
    return ident;
}
