/*
 * Looks up confirmations by invoice number and creates new ones from a template kept as a record
 * in the same table. appendConfirmation() first calls GoToTemplate(), which uses findTemplate()
 * and appends the template when the search fails. It then copies the template's title and texts
 * into a new record.
 */
#include "db/documents/dbbestaeti.h"

#include "db/base/datafolder.h"
#include "db/documents/keylookup.h"

using platform::dataserver::FieldValue;
using platform::runtime::Date;

namespace {
const QString kByNumber = QStringLiteral("A01");
}

const QString dbBestaeti::kTemplateNumber = QStringLiteral("000000000");

dbBestaeti::dbBestaeti(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbBestaeti_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

Date dbBestaeti::GetBestaetigungsDatum(const QString& rechnum)
{
    return db::lookupByNumber(*this, kByNumber, rechnum, I_DATUM.name()).toDate();
}

bool dbBestaeti::findTemplate()
{
    // The order is put back whether or not the template was found; if A01 cannot be selected, no
    // seek takes place.
    const QString previous = OrderName();
    const bool found = SETORDER(kByNumber) && SEEK(kTemplateNumber);
    SETORDER(previous);
    return found;
}

bool dbBestaeti::GoToTemplate()
{
    if (findTemplate())
        return true;
    if (!append())
        return false;
    const bool written = !I_RECHNUM.assign(kTemplateNumber).isNil()
                         && !I_TITEL.assign(QStringLiteral("Auftragsbestätigung")).isNil()
                         && !I_TEXT.assign(QStringLiteral("Hiermit bestätigen wir Ihre Bestellung per Telefon am ...")).isNil()
                         && !I_TEXT2.assign(QStringLiteral("Rechnungsstellung/Zahlungsweise")).isNil();
    // Runs even after a refused assignment, so the appended record does not stay locked.
    Commit();
    UNlock();
    return written;
}

bool dbBestaeti::appendConfirmation(const QString& rechnum, Date today)
{
    if (!GoToTemplate())
        return false;
    // The texts must be read before append(), which moves the table to the new record and away
    // from the template.
    const FieldValue titel = I_TITEL.value();
    const FieldValue text = I_TEXT.value();
    const FieldValue text2 = I_TEXT2.value();
    // The nil tests stand before append(), so a failed read adds no confirmation.
    if (titel.isNil() || text.isNil() || text2.isNil() || !append())
        return false;
    const bool written = !I_RECHNUM.assign(rechnum).isNil() && !I_DATUM.assign(today).isNil()
                         && !I_TITEL.assign(titel).isNil() && !I_TEXT.assign(text).isNil()
                         && !I_TEXT2.assign(text2).isNil();
    Commit();
    UNlock();
    return written;
}
