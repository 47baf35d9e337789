/*
 * Keeps each document kind with at most one definition of a list. The choice is made in a dialog,
 * then the current record is locked, the kind is taken from the others, and only then is it
 * stored.
 */
#include "print/template_kind.h"

#include "print/dlgdruckvorlage.h"
#include "shell/record_writer.h"

using platform::dataserver::ScopeEnd;

namespace TemplateKind {

bool choose(QWidget* owner, dbSysDruck& table, const QString& area)
{
    if (!table.Used() || table.EoF())
        return false;
    DLGDRUCKVORLAGE choice(owner, table.D_BESCHR.value().toText(), table.D_VOR_REP.value().toText(), area);
    choice.Show();
    const QString kind = choice.VORLAGEWAHL();
    // A refused lock must end the call here, before clearOthers has changed any other definition.
    if (kind.isEmpty() || !table.RLOCK())
        return false;
    clearOthers(table, kind);
    table.SuspendNotification();
    // The word "LEER" is not stored; it empties the field.
    table.FIELDPUT(QStringLiteral("D_VOR_REP"), kind == QLatin1String("LEER") ? QString() : kind);
    table.Commit();
    table.Skip(0);
    table.UNlock();
    table.ResetNotification();
    return true;
}

void clearOthers(const dbSysDruck& table, const QString& kind)
{
    if (kind == QLatin1String("LEER"))
        return;
    // A table object of its own walks the list, so that the current record keeps its lock.
    dbSysDruck others;
    others.SETORDER(table.OrderName());
    others.ORDERSCOPE(ScopeEnd::Top, table.ORDERTOPSCOPE());
    others.ORDERSCOPE(ScopeEnd::Bottom, table.ORDERBOTTOMSCOPE());
    // The current record is recognised by its record number and skipped, and both kinds are
    // compared without surrounding blanks.
    for (bool more = others.GoTop() && !others.EoF(); more; more = others.Skip() && !others.EoF())
        if (others.RECNO() != table.RECNO() && others.D_VOR_REP.value().toText().trimmed() == kind.trimmed())
            RecordWriter(others).write(QStringLiteral("D_VOR_REP"), QString());
}

} // namespace TemplateKind
