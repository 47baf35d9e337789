/*
 * Holds the letter-type window's layout: three form tables and a column list, each built at the
 * first call and returned by reference to a static. DTADLGTYPE's constructor passes them to the
 * base class and to the edit page. The strings tie layout and code together: PSHNEU and PSHWO are
 * registered as commands there, and T_WO and T_BESCHR are used there by name.
 */
#include "print/dtadlgtype_vo.h"

#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

const FormSpec& BR_DTADLGTYPE_VO::spec()
{
    static const FormSpec s{"br_dtadlgType_VO", "DataDialog Caption", {0, 0}, {304, 181}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {296, 149}},
        {101, "PSHNEU", Ctl::Button, "NEU", {4, 162}, {53, 13}},
        {102, "PSHLOESCHEN", Ctl::Button, "Löschen", {61, 162}, {54, 13}},
        {103, "PSHOK", Ctl::Button, "Ende", {247, 162}, {53, 13}},
    }};
    return s;
}

// The grid starts at 0,0 and has the page's own size, 288 by 132, so a change to one needs the
// other.
const FormSpec& TABTYPEBROWSE_VO::spec()
{
    static const FormSpec s{"TabTypeBrowse", "DataWindow Caption", {0, 0}, {288, 132}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {288, 132}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

const std::vector<TableColumn>& TABTYPEBROWSE_VO::columns()
{
    static const std::vector<TableColumn> c{
        {"T_NR", QStringLiteral("Nr:"), 12},
        {"T_WO", QStringLiteral("Im Fenster:"), 12},
        {"T_BESCHR", QStringLiteral("Name Brieftype"), 40},
    };
    return c;
}

// Only T_BESCHR can be typed into: the number is set when a type is appended, and the place comes
// from PSHWO.
const FormSpec& TABTYPEEDIT1_VO::spec()
{
    static const FormSpec s{"TabTypeEdit1", "DataWindow Caption", {0, 0}, {288, 132}, {"MS Shell Dlg", 8}, {
        {102, "FIXEDTEXT1", Ctl::FixedText, "NR.:", {10, 12}, {60, 12}},
        {105, "T_NR", Ctl::Edit, "", {74, 10}, {48, 12}, {}, kReadOnly},
        {103, "FIXEDTEXT2", Ctl::FixedText, "Name Texttype:", {10, 30}, {60, 12}},
        {101, "T_BESCHR", Ctl::Edit, "", {74, 28}, {120, 12}, "Names des Textgruppe"},
        {104, "FIXEDTEXT3", Ctl::FixedText, "Im Fenster:", {10, 48}, {60, 12}},
        {106, "T_WO", Ctl::Edit, "", {74, 46}, {60, 12}, {}, kReadOnly},
        {100, "PSHWO", Ctl::Button, "?:", {138, 46}, {18, 12},
         "In welchem Fenster soll die Brieftgruppe angezeigt werden?"},
    }};
    return s;
}
