/*
 * Answers questions about invoices in two ways. Methods that take a number seek it through
 * lookupByNumber and read one field, which moves the record pointer. Methods without a number work
 * on the current record, so a lookup made in between changes which invoice they speak of.
 */
#include "db/documents/dbruriverw.h"

#include "db/base/datafolder.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/keylookup.h"

using platform::runtime::Date;

namespace {
const QString kRuriByNumber = QStringLiteral("I03");
}

dbRURIVerw::dbRURIVerw(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbRuriVerw_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

QString dbRURIVerw::GetKundenNummer(const QString& rechnum)
{
    return db::lookupByNumber(*this, kRuriByNumber, rechnum, I_KUNNR.name()).toText();
}

Date dbRURIVerw::GetZezedazosDatum(const QString& rechnum)
{
    return db::lookupByNumber(*this, kRuriByNumber, rechnum, I_RURI_DAT.name()).toDate();
}

QString dbRURIVerw::GetLieferscheinNummer(const QString& rechnum)
{
    return db::lookupByNumber(*this, kRuriByNumber, rechnum, I_LIEF_NR.name()).toText();
}

Date dbRURIVerw::GetLIeferscheinDatum(const QString& rechnum)
{
    return db::lookupByNumber(*this, kRuriByNumber, rechnum, I_LIEF_DAT.name()).toDate();
}

QString dbRURIVerw::GetLieferscheinKundenNummer(const QString& rechnum)
{
    return db::lookupByNumber(*this, kRuriByNumber, rechnum, I_LIEFKUN.name()).toText();
}

QString dbRURIVerw::GetBestaetigungsKundenNummer(const QString& rechnum)
{
    return db::lookupByNumber(*this, kRuriByNumber, rechnum, I_BESTKUN.name()).toText();
}

QString dbRURIVerw::GetBestaetigungsNummer(const QString& rechnum)
{
    return GetBestaetigungsKundenNummer(rechnum);
}

bool dbRURIVerw::GetIstartikel()
{
    // Each call opens and closes its own position table, which costs time in a loop over many
    // invoices.
    return db::hasRecordWithKey<dbRuri_Art>(QStringLiteral("RA01"), I_RECHNUM.value());
}

bool dbRURIVerw::cancelled(const QString& rechnum)
{
    // An unknown or blank number gives an empty date and so counts as not cancelled; false does
    // not prove that the invoice exists.
    return !db::lookupByNumber(*this, kRuriByNumber, rechnum, cancellationDate().name()).toDate().isEmpty();
}

Money dbRURIVerw::openAmount(Date cancelled, Date booked, double gross, double paid, double diff)
{
    // Tested first, so a cancelled invoice owes nothing even if a payment was booked.
    if (!cancelled.isEmpty())
        return Money();
    // With gross 119.00, paid 19.00 and no booking date, 100.00 is open. Once booked with a
    // difference of -5.00 the result is -5.00, and gross and paid no longer count. The subtraction
    // is done in Money, not in doubles.
    return booked.isEmpty() ? Money::of(gross) - Money::of(paid) : Money::of(diff);
}

Money dbRURIVerw::openAmount() const
{
    return openAmount(cancellationDate().value(), I_R_BUCH.value(), I_BRU_RURI.value(), I_ZAHLT.value(), I_DIFF.value());
}
