/*
 * Holds the layout of the VAT-rates dialog, the layout of its list page and the columns of that
 * page's grid, each built once on first use.
 */
#include "articles/dtadlgmwst_vo.h"

#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

const FormSpec& DTADLGMWST_VO::spec()
{
    // The buttons start at y 136, five units below the tab control, which ends at 131 (4 + 127).
    // The right edges of the tab control and of OK meet at x 216.
    static const FormSpec s{"dtadlgMWST_VO", "DataDialog Caption", {0, 0}, {220, 153}, {"MS Shell Dlg", 8}, {
        {101, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {212, 127}},
        {100, "PSHNEU", Ctl::Button, "&Neu", {4, 136}, {44, 13}},
        {102, "PSHLOESCHEN", Ctl::Button, "Löschen ", {52, 136}, {44, 13}},
        {104, "PSHHILFE", Ctl::Button, "?", {142, 136}, {18, 13}, "Hilfe", kStyleNone, {"MS Sans Serif", 10, true}},
        {103, "PSHOK", Ctl::Button, "&OK", {164, 136}, {52, 13}},
    }};
    return s;
}

const FormSpec& TABMWSTBROW_VO::spec()
{
    // The grid has the same size as the page, 204 by 109, so both must be changed together.
    static const FormSpec s{"TABMWSTBROW", "DataWindow Caption", {0, 0}, {204, 109}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {204, 109}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

const std::vector<TableColumn>& TABMWSTBROW_VO::columns()
{
    static const std::vector<TableColumn> c{
        {"M_NR", QStringLiteral("L-NR:"), 6, true},
        {"M_MWST", QStringLiteral("MWST %:"), 10, true},
        {"M_BESCHR", QStringLiteral("Beschreibung:"), 23, true},
    };
    return c;
}
