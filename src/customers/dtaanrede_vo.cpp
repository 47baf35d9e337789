/*
 * Holds the form of the salutations dialog and, for its list page, the form and the grid columns,
 * as shared statics built on first use.
 */
#include "customers/dtaanrede_vo.h"

#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

const FormSpec& DTAANREDE_VO::spec()
{
    // The tab control ends at y = 4 + 134 = 138, so the button row at 142 keeps clear of it.
    static const FormSpec s{"dtaAnrede_VO", "DataDialog Caption", {0, 0}, {306, 159}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {298, 134}},
        {101, "PSHNEU", Ctl::Button, "&Neu", {4, 142}, {50, 13}},
        {102, "PSHLOESCHEN", Ctl::Button, "Löschen ", {58, 142}, {50, 13}},
        {104, "PSHHILFE", Ctl::Button, "?", {226, 142}, {18, 13}, "Hilfe", kStyleNone, {"MS Sans Serif", 10, true}},
        {103, "PSHOK", Ctl::Button, "&OK", {248, 142}, {54, 13}},
    }};
    return s;
}

const FormSpec& TABANREDEBROW_VO::spec()
{
    // The grid fills the whole page, which is smaller than the 298 x 134 tab control around it.
    static const FormSpec s{"TabAnredeBrow", "DataWindow Caption", {0, 0}, {290, 116}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {290, 116}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

const std::vector<TableColumn>& TABANREDEBROW_VO::columns()
{
    static const std::vector<TableColumn> c{
        {"A_ANREDE", QStringLiteral("Anrede:"), 19, true},
        {"A_ANBRIEF", QStringLiteral("Briefanrede:"), 44, true},
        {"A_ANSCHL", QStringLiteral("AN"), 4, true},
    };
    return c;
}
