/*
 * Reads and fills order heads. The three lookups share tag MA03 and differ only in the column they
 * fetch and its conversion. The standing-order rule is split in two: a static part that works on
 * plain values, and isStandingOrderDue(), which feeds it from the current record. New heads are
 * written from a list of field and value pairs.
 */
#include "db/documents/dbmiet_auf.h"

#include "db/base/datafolder.h"
#include "db/documents/dbauft_art.h"
#include "db/documents/keylookup.h"

using platform::runtime::Date;

namespace {

const QString kByOrder = QStringLiteral("MA03");
const QString kStandingOrder = QStringLiteral("DAUER EIN");
constexpr int kStatusWidth = 10;
constexpr int kOfferDays = 30;

} // namespace

dbMiet_Auf::dbMiet_Auf(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbMiet_Auf_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

QString dbMiet_Auf::GetKundenNummer(const QString& auftrag)
{
    return db::lookupByNumber(*this, kByOrder, auftrag, A_KUN_NR.name()).toText();
}

Date dbMiet_Auf::GetAngebotsdatum(const QString& auftrag)
{
    return db::lookupByNumber(*this, kByOrder, auftrag, A_RURI_VON.name()).toDate();
}

QString dbMiet_Auf::GetKundenNachname(const QString& auftrag)
{
    return db::lookupByNumber(*this, kByOrder, auftrag, A_KUNNAME.name()).toText();
}

bool dbMiet_Auf::GetIstartikel()
{
    return db::hasRecordWithKey<dbAuft_Art>(QStringLiteral("AA01"), A_AUFTRAG.value());
}

const QStringList& dbMiet_Auf::statusWords()
{
    // Positions count: writeNewHead() takes entry 1, "IN ARBEIT", so words must not be reordered
    // without changing it there.
    static const QStringList words = [] {
        QStringList list;
        for (const char* word : {"ABGELAUFEN", "IN ARBEIT", "ANGEBOT", "BEHALTEN", "DAUER EIN", "DAUER AUS", "VORLAGE"})
            list.append(QString::fromLatin1(word).leftJustified(kStatusWidth));
        return list;
    }();
    return words;
}

bool dbMiet_Auf::statusAllowed(const QString& status, const QString& kunNr)
{
    // toInt() gives 0 for text that is no number, so "00000", an empty text and "abc" all rule out
    // a standing order.
    return status.trimmed() != kStandingOrder || kunNr.trimmed().toInt() != 0;
}

bool dbMiet_Auf::standingOrderDue(Date from, Date until, bool inArrears, int noticeDays, Date today)
{
    const Date due = inArrears ? until : from;
    // With a due date of 20 March and 5 days' notice the limit is 15 March: on the 14th one day is
    // left and the result is false, from the 15th on it is true. An overdue date stays due.
    return !due.isEmpty() && due.addDays(-noticeDays).daysSince(today) <= 0;
}

bool dbMiet_Auf::isStandingOrderDue(Date today)
{
    // The stored word is blank-filled, hence the trim. A_BEGINN serves as the from date, A_STILLEG
    // as the until date and A_ART_ANZ as the days of notice.
    return A_STATUS.value().trimmed() == kStandingOrder
           && standingOrderDue(A_BEGINN.value(), A_STILLEG.value(), billedInArrears().value(),
                               static_cast<int>(A_ART_ANZ.value()), today);
}

bool dbMiet_Auf::writeNewHead(const NewHead& head, Date today)
{
    const QString kunNr = head.kunNr.trimmed().isEmpty() ? QStringLiteral("00000") : head.kunNr;
    const std::vector<std::pair<const char*, platform::dataserver::FieldValue>> values{
        {A_STATUS.name(), statusWords()[1]},
        {A_AUFTRAG.name(), head.auftrag},
        {A_KUN_NR.name(), kunNr},
        {A_KUNNAME.name(), head.name},
        {A_VORNAME.name(), head.vorname},
        {A_RURI_VON.name(), today},
        {A_RURI_BIS.name(), today.addDays(kOfferDays)},
        {A_LASTBUCH.name(), Date::fromGerman("01.01.1980")},
        {A_RECHMODI.name(), QStringLiteral("PAUSCHAL").leftJustified(20)},
        {currency().name(), head.currency},
    };
    // Fields written before a refusal keep their new values; nothing is rolled back here.
    for (const auto& [field, value] : values) {
        if (FIELDPUT(field, value).isNil())
            return false;
    }
    return true;
}

const std::vector<db::FieldCopy>& dbMiet_Auf::customerAddress()
{
    // The target names do not tell what they hold: the street goes to A_INTERNET and the postcode
    // to A_KURZTEXT, so code reading an address from a head must follow this map.
    static const std::vector<db::FieldCopy> map{
        {"K_ANREDE", "A_FAXE"},      {"K_NACHNAME", "A_KUNNAME"}, {"K_VORNAME", "A_VORNAME"},
        {"K_NACHERW", "A_BESTELLT"}, {"K_STRASSE", "A_INTERNET"}, {"K_LAND", "A_ART_NR"},
        {"K_PLZ", "A_KURZTEXT"},     {"K_ORT", "A_ANSPRECH"},     {"K_TELPRIV", "A_TELEFON"},
        {"K_FAX", "A_LEER1"},        {"K_TELMOB", "A_S5_STR"},
    };
    return map;
}
