/*
 * Describes the article list page as data: a form whose single control is the grid, and the
 * columns that grid shows. Both tables are function-local statics, built on the first call and
 * handed out by reference, so every caller shares one instance that must stay unchanged.
 */
#include "articles/tabmietartikelbrow_vo.h"

#include "shell/tabdatabrowser.h"

using namespace platform::gui;

const FormSpec& TABMIETARTIKELBROW_VO::spec()
{
    static const FormSpec s{"TABMIETARTIKELBROW", "DataWindow Caption", {0, 0}, {430, 186}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {458, 190}, {}, kStyleNone, {}, makeControl<TABDATABROWSER>},
    }};
    return s;
}

const std::vector<TableColumn>& TABMIETARTIKELBROW_VO::columns()
{
    // "Händler:" shows the dealer the edit page keeps (A_INFO1).
    static const std::vector<TableColumn> c{
        {"A_LEER2", QStringLiteral("R:"), 3},           {"A_ART_NR", QStringLiteral("Art.-NR:"), 12},
        {"A_KURZTEXT", QStringLiteral("Kurztext:"), 18}, {"A_EINHEIT", QStringLiteral("Einheit:"), 9},
        {"A_PREIS", QStringLiteral("Preis:"), 11},       {"A_MWST", QStringLiteral("Mwst:"), 10},
        {"A_INFO1", QStringLiteral("Händler:"), 22},     {"A_INFO2", QStringLiteral("Zusatzinfo:"), 18},
    };
    return c;
}
