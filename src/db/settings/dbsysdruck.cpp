/*
 * Limits the print definitions to one scope, changes the current record's status or alternative
 * report, and lists the document kinds in use. The scope object supplies tag, key, field and new
 * values, which the methods here apply. Both writers work on whichever record is current, so the
 * caller positions the table first.
 */
#include "db/settings/dbsysdruck.h"

#include "db/base/datafolder.h"
#include "db/settings/sysdrucknames.h"
#include "util/version.h"

using platform::dataserver::ScopeEnd;

dbSysDruck::dbSysDruck(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbSYSDRUCK_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

bool dbSysDruck::SelectScope(const db::SysDruckScope& scope)
{
    // The same key as top and bottom limit leaves only the records matching it. GoTop() comes
    // after the limits so that it lands inside them.
    const bool selected = SETORDER(scope.tag()) && ORDERSCOPE(ScopeEnd::Top, scope.seekKey())
                          && ORDERSCOPE(ScopeEnd::Bottom, scope.seekKey());
    GoTop();
    return selected;
}

bool dbSysDruck::SwitchStatus(const db::SysDruckScope& scope)
{
    // Asked before locking, so a record with nothing to switch costs no lock.
    if (!scope.switched(FIELDGET(scope.field()).toText()) || !RLOCK())
        return false;
    // Decided again on the record as the lock has re-read it.
    const auto status = scope.switched(FIELDGET(scope.field()).toText());
    // `status` is tested first because the re-read record may no longer have anything to switch;
    // dereferencing it would then be undefined.
    const bool written = status && !FIELDPUT(scope.field(), status->value).isNil()
                         && !FIELDPUT("D_MODI", status->modi).isNil();
    Commit();
    UNlock();
    return written;
}

bool dbSysDruck::SetAlternativeReport(bool on)
{
    if (!RLOCK())
        return false;
    const QString name = on ? db::SysDruckNames::alternativeName(QString::fromStdString(ZADODEDUROZU_EXE_VERSION()),
                                                                 D_REP_NAME.value().toText())
                            : QString();
    const bool written = !FIELDPUT("D_IST_NEU", on).isNil() && !FIELDPUT("D_REP_NEU", name).isNil();
    Commit();
    UNlock();
    return written;
}

QStringList dbSysDruck::PRUEFEDRUCKBUTTON()
{
    // Upper case, because contains() is case-sensitive and the stored text is converted to upper
    // case before the lookup.
    static const QStringList kinds{QStringLiteral("ANGEBOT"), QStringLiteral("BESTAETIGUNG"),
                                   QStringLiteral("LIEFERSCHEIN"), QStringLiteral("RECHNUNG")};
    QStringList found;
    // A separate table object, so the walk moves no caller's record position.
    dbSysDruck definitions;
    if (!definitions.Used())
        return found;
    definitions.SETORDER(QString());
    // `more` turns false when a move fails as well as at the end, so an empty table never enters
    // the loop.
    for (bool more = definitions.GoTop() && !definitions.EoF(); more; more = definitions.Skip(1) && !definitions.EoF()) {
        const QString kind = definitions.D_VOR_REP.value().toText().trimmed().toUpper();
        if (kinds.contains(kind))
            found << kind;
    }
    definitions.Close();
    return found;
}
