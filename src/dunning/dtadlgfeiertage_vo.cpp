/*
 * Describes the holiday editor as data: a dialog with a tab control, a list page that is a single
 * grid, and the grid's columns. Each function builds its description once, on first call, and
 * returns a reference that stays valid afterwards.
 */
#include "dunning/dtadlgfeiertage_vo.h"

#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

const FormSpec& DTADLGFEIERTAGE_VO::spec()
{
    static const FormSpec s{"dtadlgFeiertage_VO", "DataDialog Caption", {0, 0}, {313, 161}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {6, 6}, {293, 119}},
        {101, "PSHNEU", Ctl::Button, "&Neu", {12, 136}, {54, 12}},
        {102, "PSHLOESCHEN", Ctl::Button, "Löschen ", {72, 136}, {53, 12}},
        {104, "PSHHILFE", Ctl::Button, "?", {180, 136}, {53, 12}, "Hilfe", kStyleNone, {"MS Sans Serif", 10, true}},
        {103, "PSHOK", Ctl::Button, "&OK", {242, 136}, {54, 12}},
    }};
    return s;
}

const FormSpec& TABFEIERTAGETABELLE_VO::spec()
{
    static const FormSpec s{"TabFeiertageTabelle", "DataWindow Caption", {0, 0}, {286, 102}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {286, 102}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

const std::vector<TableColumn>& TABFEIERTAGETABELLE_VO::columns()
{
    // All three columns pass true as fourth value, which the lists of the dunning settings and
    // collection cases leave at its default; here the cells are edited in the grid itself.
    static const std::vector<TableColumn> c{
        {"TAG", QStringLiteral("Tag:"), 9, true},
        {"MONAT", QStringLiteral("Monat:"), 9, true},
        {"BESCHR", QStringLiteral("Beschr:"), 33, true},
    };
    return c;
}
