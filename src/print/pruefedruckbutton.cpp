/*
 * Walks the whole table of print definitions once and collects the kind word of each active
 * template print. Two definitions of one kind give two entries.
 */
#include "print/pruefedruckbutton.h"

#include "db/settings/dbsysdruck.h"
#include "db/settings/sysdruckscope.h"

QStringList PRUEFEDRUCKBUTTON()
{
    static const char* const kKinds[] = {"ANGEBOT", "BESTAETIGUNG", "LIEFERSCHEIN", "RECHNUNG"};
    QStringList kinds;
    dbSysDruck table;
    for (table.GoTop(); !table.EoF(); table.Skip()) {
        if (db::SysDruckScope::isPassive(table.D_INDEX_1.value().toText())
            || db::SysDruckScope::isPassive(table.D_INDEX_3.value().toText()))
            continue;
        const QString kind = table.D_VOR_REP.value().toText();
        for (const char* word : kKinds) {
            // Only the beginning must match, so blanks or other text after the word do no harm.
            if (kind.startsWith(QLatin1String(word))) {
                kinds << QLatin1String(word);
                break;
            }
        }
    }
    return kinds;
}
