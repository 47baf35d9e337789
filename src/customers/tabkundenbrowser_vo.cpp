/*
 * Describes the list page: a StandardGrid, created through makeControl, above a row with the
 * search label, the search field and the column button.
 */
#include "customers/tabkundenbrowser_vo.h"

#include "shell/standardgrid.h"

using namespace platform::gui;

const FormSpec& TABKUNDENBROWSER_VO::spec()
{
    // The grid ends at 142 and the row below begins at 146.
    static const FormSpec s{"TABKundenBrowser", "DataWindow Caption", {0, 0}, {429, 162}, {"MS Shell Dlg", 8}, {
        {100, "GRDKUNDENBROWSER", Ctl::Custom, "", {0, 0}, {428, 142}, {}, kStyleNone, {}, makeControl<StandardGrid>},
        {101, "TXTSEARCHVAL", Ctl::FixedText, "Suchwert", {2, 148}, {110, 10}},
        {102, "SLESEARCHVAL", Ctl::Edit, "", {114, 146}, {54, 12}},
        {103, "PSHBROWSEROPRION", Ctl::Button, "&Spalten ...", {366, 146}, {60, 13}, "Anzeige der Spalten im Browser"},
    }};
    return s;
}
