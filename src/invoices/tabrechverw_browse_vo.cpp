/*
 * Describes the list page as data: a form with a single grid control, and the register fields that
 * become its columns.
 */
#include "invoices/tabrechverw_browse_vo.h"

#include "shell/tabdatabrowser.h"

using namespace platform::gui;

const FormSpec& TABRECHVERW_BROWSE_VO::spec()
{
    // The grid starts at 0,0 and has the size of the form, so both sizes have to change together.
    static const FormSpec s{"TABRECHVERW_BROWSE", "DataWindow Caption", {7, 6}, {595, 222}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {595, 222}, {}, kStyleNone, {}, makeControl<TABDATABROWSER>},
    }};
    return s;
}

// The order here is the column order. RegisterListSource finds the open amount by the name I_DIFF;
// under another name the column would show the stored value.
const std::vector<TableColumn>& TABRECHVERW_BROWSE_VO::columns()
{
    // Dates, amounts and their captions get the room they need to show in full.
    static const std::vector<TableColumn> c{
        {"I_RECHNUM", QStringLiteral("Rechnum:"), 13},        {"I_LEER7", QStringLiteral("STORNO:"), 13},
        {"I_KUNNR", QStringLiteral("Kun.-Nr:"), 8},           {"I_KUNNAME", QStringLiteral("Kundenname:"), 34},
        {"I_RURI_DAT", QStringLiteral("Ruri Dat:"), 13},      {"I_BRU_RURI", QStringLiteral("Ges.-Brutto :"), 14},
        {"I_ZAHLT", QStringLiteral("Eingz.-Brutto:"), 15},    {"I_R_BUCH", QStringLiteral("Eingezahlt"), 13},
        {"I_DIFF", QStringLiteral("Differenz:"), 12},         {"I_LEER2", QStringLiteral("Zahlungsart:"), 20},
    };
    return c;
}
