/*
 * Keeps the one settings record available and reads or writes the print options in the column that
 * belongs to a document kind. Saving first uses both readers to find out whether anything differs.
 * The methods go to the first record themselves, so a caller's position is not kept.
 */
#include "db/settings/dbkopf_fus.h"

#include "db/base/datafolder.h"

namespace {

bool isKind(const QString& kind, const char* name)
{
    return kind.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

dbKopf_Fus::dbKopf_Fus(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbKopf_Fus_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

bool dbKopf_Fus::EnsureRecord()
{
    GoTop();
    if (!EoF())
        return true;
    const bool appended = append() && Commit() && UNlock();
    GoTop();
    return appended;
}

db::KopfFusOptions::Flags dbKopf_Fus::ReadOptions(const QString& kind)
{
    const QString field = db::KopfFusOptions::fieldOf(kind);
    GoTop();
    if (field.isEmpty() || EoF())
        return db::KopfFusOptions::defaults();
    return db::KopfFusOptions::read(FIELDGET(field).toText());
}

bool dbKopf_Fus::PreviewWanted()
{
    GoTop();
    // EoF() is tested first, so RF_02 is not read without a record. A stored "ja" becomes "JA" and
    // counts as yes.
    return !EoF() && RF_02.value().trimmed().toUpper().startsWith(QLatin1String("JA"));
}

bool dbKopf_Fus::SaveOptions(const QString& kind, const db::KopfFusOptions::Flags& options, bool preview)
{
    const QString field = db::KopfFusOptions::fieldOf(kind);
    GoTop();
    if (field.isEmpty() || EoF())
        return false;
    const bool dunning = isKind(kind, "MAHN");
    const QString text = db::KopfFusOptions::write(options);
    // Compared before locking, so an unchanged save needs no lock. `preview` matters only for
    // "MAHN".
    if (ReadOptions(kind) == options && (!dunning || PreviewWanted() == preview))
        return true;
    if (!RLOCK())
        return false;
    bool written = !FIELDPUT(field, text).isNil();
    // A refused earlier write short-circuits the later ones.
    if (isKind(kind, "LIEFERSCHEIN"))
        written = written && !FIELDPUT(QStringLiteral("RK_05"), text).isNil();
    if (dunning)
        written = written && !FIELDPUT(QStringLiteral("RF_02"), preview ? QStringLiteral("JA") : QString()).isNil();
    // Also reached after a refused write, so the record lock is released either way.
    Commit();
    Skip(0);
    UNlock();
    return written;
}
