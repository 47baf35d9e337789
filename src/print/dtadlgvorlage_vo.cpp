/*
 * Describes the letter-template window as data: the outer form with its tabs and buttons, the list
 * page with its columns, and the edit page. Each function returns a reference to a static built at
 * the first call, which stays valid until the program ends. DTADLGVORLAGE's constructor passes
 * them on.
 */
#include "print/dtadlgvorlage_vo.h"

#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

// Control numbers are unique only within one form: 100 is the tab control here, the grid on the
// list page and PSHWO on the edit page.
const FormSpec& DTADLGVORLAGE_VO::spec()
{
    static const FormSpec s{"dtadlgVorlage_VO", "DataDialog Caption", {0, 0}, {335, 176}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {327, 148}},
        {101, "PSHNEU", Ctl::Button, "NEU VORLAGE ", {4, 158}, {73, 13}, "Neue Briefvorlage erzeugen."},
        {102, "PSHLOESCHEN", Ctl::Button, "LÖSCHE VORLAGE ", {81, 158}, {73, 13}},
        {103, "PSHABBRUCH", Ctl::Button, "Ende", {278, 158}, {53, 13}},
    }};
    return s;
}

// Ctl::Custom names no widget class, so the row brings makeControl<GridBrowser> to create one. The
// grid has the page's full size.
const FormSpec& TABVORLAGEBROWSE_VO::spec()
{
    static const FormSpec s{"TabVorlageBrowse", "DataWindow Caption", {0, 0}, {319, 131}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {319, 131}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

// Each entry is field name, heading and width. All three fields also appear on the edit page under
// the same names.
const std::vector<TableColumn>& TABVORLAGEBROWSE_VO::columns()
{
    static const std::vector<TableColumn> c{
        {"WO", QStringLiteral("Fenster:"), 13},
        {"T_BESCHR", QStringLiteral("Type Beschreibung:"), 23},
        {"B_BESCHR", QStringLiteral("Beschreibung:"), 39},
    };
    return c;
}

// The three " ? " buttons and "VORLAGE BEARBEITEN" have no command: their tooltips say what they
// stand for.
const FormSpec& TABVORLAGEEDIT1_VO::spec()
{
    // The group box spans heights 2 to 68 and so frames the three required rows at 12, 28 and 44;
    // the description at 76 lies below it. Inside the frame every edit is read-only, so typing is
    // possible only in B_BESCHR and B_INFO.
    static const FormSpec s{"TabVorlageEdit1", "DataWindow Caption", {0, 0}, {319, 131}, {"MS Shell Dlg", 8}, {
        {116, "GROUPBOX1", Ctl::GroupBox, " MUSS EINGABE: ", {4, 2}, {295, 66}},
        {106, "FIXEDTEXT1", Ctl::FixedText, "Fenster:", {6, 14}, {55, 12}},
        {109, "WO", Ctl::Edit, "", {62, 12}, {60, 12}, {}, kReadOnly},
        {100, "PSHWO", Ctl::Button, " ? ", {126, 12}, {16, 12}, "MUSS: In welchem Fenster soll die Vorlage erscheinen?",
         kNoCommand},
        {107, "FIXEDTEXT2", Ctl::FixedText, "Brieftyp:", {6, 30}, {55, 12}},
        {110, "T_NR", Ctl::Edit, "", {62, 28}, {48, 12}, {}, kReadOnly},
        {101, "PSHTYP", Ctl::Button, " ? ", {114, 28}, {16, 12}, "MUSS: Den Brieftype auswählen.", kNoCommand},
        {104, "T_BESCHR", Ctl::Edit, "", {134, 28}, {110, 12}, {}, kReadOnly},
        {114, "FIXEDTEXT3", Ctl::FixedText, "Reportgrup.:", {6, 46}, {55, 12}},
        {113, "B_REPORT", Ctl::Edit, "", {62, 44}, {64, 12}, {}, kReadOnly},
        {102, "PSHREP", Ctl::Button, " ? ", {130, 44}, {16, 12}, "MUSS: Die Reportgruppe wählen.", kNoCommand},
        {112, "B_R_BESCH", Ctl::Edit, "", {150, 44}, {110, 12}, {}, kReadOnly},
        {115, "FIXEDTEXT4", Ctl::FixedText, "Beschreibung:", {6, 78}, {55, 12}},
        {103, "B_BESCHR", Ctl::Edit, "", {62, 76}, {244, 13}},
        {108, "FIXEDTEXT5", Ctl::FixedText, "Briefinfo:", {6, 94}, {55, 12}},
        {111, "B_INFO", Ctl::Edit, "", {62, 92}, {244, 12}},
        {105, "PSHBEARB", Ctl::Button, "VORLAGE BEARBEITEN", {62, 112}, {100, 13}, "Vorlage anzeigen und bearbeiten ",
         kNoCommand},
    }};
    return s;
}
