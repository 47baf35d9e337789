/*
 * Finds customers by number, hands out and changes customer numbers, and keeps the special prices
 * stored in numbered slots of the customer record. Lookups that must not disturb the caller run
 * through keepingPosition, which puts the table status back afterwards. Number changes run through
 * underFileLock, which checks and writes under one file lock. setSpecialPrice writes to whichever
 * record is current, so the caller positions the table first.
 */
#include "db/master/dbkunden.h"

#include "db/base/datafolder.h"

namespace {

// The order on K_NUMMER: number lookups seek in it, and its last record gives the highest number.
const QString kNumberOrder = QStringLiteral("K01");

QString slotField(int slot, const char* part)
{
    // Slot 3 and "NR" give "K_3_ART_NR".
    return QStringLiteral("K_%1_ART_%2").arg(slot).arg(QLatin1String(part));
}

// Drops trailing blanks only; leading blanks still count in a comparison.
QString trimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

dbkunden::dbkunden(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbkunden_vo(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

// Puts back the order that was active, but not the record: the pointer stays where the seek left
// it.
QString dbkunden::GetNachname(const QString& nummer)
{
    const QString key = nummer.trimmed().toUpper();
    if (key.isEmpty())
        return {};
    const QString order = OrderName();
    SETORDER(kNumberOrder);
    const QString surname = SeekNachname(key);
    SETORDER(order);
    return surname;
}

// Seeks in whichever order is active, so the caller must select K01 and pass the key as the index
// holds it.
QString dbkunden::SeekNachname(const QString& nummer)
{
    if (!SEEK(FieldValue(nummer), false))
        return {};
    return K_NACHNAME.value();
}

QString dbkunden::numberText(int number)
{
    // Leading zeros make the text order of K01 agree with the number order.
    return QStringLiteral("%1").arg(number, kNumberWidth, 10, QLatin1Char('0'));
}

// The return type is deduced, so this definition must stand above its callers. The lookup should
// return a finished value, since the record it read is no longer current after the restore.
template <typename Lookup>
auto dbkunden::keepingPosition(Lookup lookup)
{
    const int saved = SaveDBStatus();
    SETORDER(kNumberOrder);
    auto result = lookup();
    RestoreDBStatus(saved);
    return result;
}

QString dbkunden::proposedNumber()
{
    return keepingPosition([this] {
        int highest = 0;
        // An empty table leaves 0, so the first number proposed is 1. At kHighestNumber the result
        // is empty.
        if (GoBottom() && !EoF())
            highest = K_NUMMER.value().trimmed().toInt();
        return highest < kHighestNumber ? numberText(highest + 1) : QString();
    });
}

bool dbkunden::numberTaken(int number)
{
    return keepingPosition([this, number] { return SEEK(FieldValue(numberText(number)), false); });
}

// Holds the file lock across check and write, so no other station can take the number in between.
// `write` runs only when the number is free and must leave the record to be numbered current.
template <typename Write>
dbkunden::NumberWrite dbkunden::underFileLock(int number, Write write)
{
    if (!FLOCK())
        return NumberWrite::Failed;
    NumberWrite result = NumberWrite::Taken;
    // numberTaken restores the position, so renumber still writes to the caller's record.
    if (!numberTaken(number))
        result = write() && !K_NUMMER.assign(numberText(number)).isEmpty() && Commit() ? NumberWrite::Written
                                                                                         : NumberWrite::Failed;
    UNlock();
    return result;
}

dbkunden::NumberWrite dbkunden::appendNumbered(int number)
{
    return underFileLock(number, [this] { return append(); });
}

dbkunden::NumberWrite dbkunden::renumber(int number)
{
    // Past the last record there is nothing to renumber, which ends as Failed.
    return underFileLock(number, [this] { return !EoF(); });
}

std::optional<double> dbkunden::specialPrice(const QString& nummer, const QString& articleNumber)
{
    const QString article = trimmedRight(articleNumber);
    // An empty article number would match the first unused slot.
    if (article.isEmpty())
        return std::nullopt;
    return keepingPosition([&]() -> std::optional<double> {
        if (!SEEK(FieldValue(nummer), false))
            return std::nullopt;
        for (int slot = 1; slot <= kPriceSlots; ++slot) {
            if (trimmedRight(FIELDGET(slotField(slot, "NR")).toText()) != article)
                continue;
            const double price = FIELDGET(slotField(slot, "PR")).toNumber();
            // The first matching slot decides: a price of 0 there means no special price, and
            // later slots are not read.
            return price != 0.0 ? std::optional<double>(price) : std::nullopt;
        }
        return std::nullopt;
    });
}

bool dbkunden::setSpecialPrice(int slot, const QString& articleNumber, const QString& shortText, double price)
{
    // The slot is checked first, so a bad one never takes the lock.
    if (slot < 1 || slot > kPriceSlots || !RLOCK())
        return false;
    const QString number = slotField(slot, "NR");
    const QString text = slotField(slot, "KU");
    // Texts are cut to the field width. The chain stops at the first refused field, yet commit and
    // unlock below still run, so the lock is not left behind.
    const bool written = !FIELDPUT(number, articleNumber.left(FIELDLEN(number))).isNil()
                         && !FIELDPUT(text, shortText.left(FIELDLEN(text))).isNil()
                         && !FIELDPUT(slotField(slot, "PR"), price).isNil();
    const bool committed = Commit();
    const bool unlocked = UNlock();
    return written && committed && unlocked;
}
