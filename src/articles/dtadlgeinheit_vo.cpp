/*
 * Holds the layout of the units dialog, the layout of its list page and the columns of that page's
 * grid, each built once on first use.
 */
#include "articles/dtadlgeinheit_vo.h"

#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

const FormSpec& DTADLGEINHEIT_VO::spec()
{
    // The tab control ends at x 304 (4 + 300), and so does the OK button (250 + 54); moving one
    // edge means moving the other.
    static const FormSpec s{"dtadlgEinheit_VO", "DataDialog Caption", {0, 0}, {308, 164}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {300, 138}},
        {101, "PSHNEU", Ctl::Button, "&Neu", {4, 147}, {50, 13}},
        {102, "PSHLOESCHEN", Ctl::Button, "Löschen ", {58, 147}, {50, 13}},
        {104, "PSHHILFE", Ctl::Button, "?", {228, 147}, {18, 13}, "Hilfe", kStyleNone, {"MS Sans Serif", 10, true}},
        {103, "PSHOK", Ctl::Button, "&OK", {250, 147}, {54, 13}},
    }};
    return s;
}

const FormSpec& TABEINHEITBROW_VO::spec()
{
    static const FormSpec s{"TABEINHEITBROW", "DataWindow Caption", {0, 0}, {292, 120}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {292, 120}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

// The first value of a column is the table's field name, so it must match the field exactly; the
// second is only the heading shown.
const std::vector<TableColumn>& TABEINHEITBROW_VO::columns()
{
    static const std::vector<TableColumn> c{
        {"E_VORGABE", QStringLiteral("Vorg:"), 6, true},
        {"E_EINHEIT", QStringLiteral("Einheit:"), 11, true},
        {"E_BESCHR", QStringLiteral("Beschreibung:"), 23, true},
    };
    return c;
}
