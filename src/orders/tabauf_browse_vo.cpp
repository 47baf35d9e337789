/*
 * Describes the list page as data: a form filled entirely by one TABDATABROWSER, and the columns
 * that grid shows.
 */
#include "orders/tabauf_browse_vo.h"

#include "shell/tabdatabrowser.h"

using namespace platform::gui;

const FormSpec& TABAUF_BROWSE_VO::spec()
{
    static const FormSpec s{"TABAUF_BROWSE", "DataWindow Caption", {7, 8}, {594, 222}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {594, 222}, {}, kStyleNone, {}, makeControl<TABDATABROWSER>},
    }};
    return s;
}

const std::vector<TableColumn>& TABAUF_BROWSE_VO::columns()
{
    // Go by the captions, not the field names: A_ANSPRECH holds the town, as on the edit page.
    // Both tables are built once and handed out by reference.
    static const std::vector<TableColumn> c{
        {"A_STATUS", QStringLiteral("Status:"), 12},     {"A_KUNINFO", QStringLiteral("Angebotstext:"), 32},
        {"A_RURI_VON", QStringLiteral("Auft.-vom:"), 13}, {"A_AUFTRAG", QStringLiteral("Auftragnr.:"), 13},
        {"A_KUN_NR", QStringLiteral("Kun Nr:"), 10},      {"A_KUNNAME", QStringLiteral("Kundenname:"), 28},
        {"A_ANSPRECH", QStringLiteral("Ort:"), 17},       {"A_TELEFON", QStringLiteral("Telefon:"), 19},
    };
    return c;
}
