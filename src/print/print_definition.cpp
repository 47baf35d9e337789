/*
 * Turns the current SYSDRUCK record into a plain PrintDefinition and holds the rules for its page
 * margins. Reading trims some texts and checks nothing, so an incomplete record shows up only in
 * the report run. Taking over a printer's margin and testing a margin for storage share the limit
 * kHighest.
 */
#include "print/print_definition.h"

#include "db/settings/dbsysdruck_vo.h"
#include "db/settings/sysdruckrun.h"

#include <algorithm>

namespace {

// Cuts blanks at the end only, so leading ones survive; a text of nothing but blanks becomes
// empty.
QString withoutFill(const QString& stored)
{
    qsizetype end = stored.size();
    while (end > 0 && stored[end - 1] == QLatin1Char(' '))
        --end;
    return stored.left(end);
}

} // namespace

Margins Margins::held(const Margins& stored, const Margins& printerInches)
{
    // A stored 2.0 is returned as it is, whatever the printer reports. With 0 stored, a printer
    // margin of 5 inches is 12.7 cm and is cut to 9.9.
    const auto one = [](double own, double printer) {
        if (own != 0)
            return own;
        return printer > 0 ? std::min(db::SysDruckRun::marginCentimetres(printer), kHighest) : 0.0;
    };
    return {one(stored.oben, printerInches.oben), one(stored.unten, printerInches.unten),
            one(stored.links, printerInches.links), one(stored.rechts, printerInches.rechts)};
}

bool Margins::storable() const
{
    const std::array<double, 4> all{oben, unten, links, rechts};
    return std::all_of(all.begin(), all.end(), [](double cm) { return cm >= 0 && cm <= kHighest; });
}

PrintDefinition PrintDefinition::read(dbSYSDRUCK_VO& table)
{
    const auto text = [](const db::Field& field) { return field.value().toText(); };
    PrintDefinition d;
    d.special = text(table.D_DBF_NAME).trimmed().toUpper();
    d.dataSources = text(table.D_DBFSWAP);
    d.searchMode = int(table.D_SUCHE.value().toNumber());
    d.reportName = text(table.D_REP_NAME).trimmed();
    d.alternativeOn = table.D_IST_NEU.value().toLogic();
    d.alternativeName = text(table.D_REP_NEU).trimmed();
    d.jobName = text(table.D_JOBNAME);
    d.printFile = text(table.D_PRINTDAT);
    d.message = text(table.D_MESSAGE);
    d.windowState = text(table.D_WINGROSS);
    d.zoom = text(table.D_ZOOM);
    d.modal = table.D_MODAL.value().toLogic();
    // Names and values pair by position, so both lists must keep the same order.
    const db::Field* names[] = {&table.D_VAR_1, &table.D_VAR_2, &table.D_VAR_3, &table.D_VAR_4, &table.D_VAR_5};
    const db::Field* values[] = {&table.D_WERT_1, &table.D_WERT_2, &table.D_WERT_3, &table.D_WERT_4, &table.D_WERT_5};
    for (std::size_t i = 0; i < d.variables.size(); ++i)
        d.variables[i] = {withoutFill(text(*names[i])), withoutFill(text(*values[i]))};
    // The order must follow the members of Margins: top, bottom, left, right.
    d.margins = {table.D_T_R.value().toNumber(), table.D_B_R.value().toNumber(), table.D_L_R.value().toNumber(),
                 table.D_R_R.value().toNumber()};
    return d;
}
