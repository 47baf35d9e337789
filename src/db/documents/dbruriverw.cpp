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
    return db::hasRecordWithKey<dbRuri_Art>(QStringLiteral("RA01"), I_RECHNUM.value());
}
