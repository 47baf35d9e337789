/*
 * Describes the window of the collection cases as data: the dialog with its buttons, the list page
 * with its columns and the edit page. The names of the edit controls and columns are field names
 * of the entry table, while W1 to W3 hold the currency shown beside the amounts. Each description
 * is built once, on first call, and returned by reference.
 */
#include "dunning/dtadlgmahninkasso_vo.h"

#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

const FormSpec& DTADLGMAHNINKASSO_VO::spec()
{
    // DTADLGMAHNINKASSO registers commands for PSHDRUCKEN, PSHERLEDIGT, PSHLOESCHEN and
    // PSHMAHNRUECK itself; the print options, help and OK buttons are left to its base classes, so
    // their names must stay as they are. The print button is 28 high to span the two buttons
    // stacked beside it: 194 to 222, against 194 to 206 and 209 to 222.
    static const FormSpec s{"dtadlgMahnInkasso_VO", "DataDialog Caption", {0, 0}, {392, 242}, {"MS Shell Dlg", 8}, {
        {105, "TABCONTROL", Ctl::TabControl, "", {5, 2}, {379, 189}},
        {100, "PSHDRUCKEN", Ctl::Button, "Inkasso &drucken", {6, 194}, {94, 28}, "Inkassozettel drucken"},
        {101, "PSHERLEDIGT", Ctl::Button, "Bearbeitung erledigt", {106, 194}, {94, 12},
         "Eintrag aus Inkassoanzeige nehmen (bekommt den Status erledigt)."},
        {102, "PSHLOESCHEN", Ctl::Button, "Eintrag Löschen", {106, 209}, {94, 13}, "Eintrag aus Inkassoanzeige löschen!"},
        {103, "PSHMAHNRUECK", Ctl::Button, "Eintrag rücksetzen", {290, 194}, {96, 12}, "Eingabe rücksetzen"},
        {106, "PSHDRUCKOPTIONEN", Ctl::Button, "Druckoptionen", {6, 226}, {94, 12}, "Optionen zum Druck einstellen"},
        {107, "PSHHILFE", Ctl::Button, "?", {264, 226}, {18, 12}, "Hilfe", kStyleNone, {"MS Sans Serif", 12, true}},
        {104, "PSHOK", Ctl::Button, "Fenster schließen", {288, 226}, {96, 12},
         "Fenster schließen und Einstellungen abarbeiten"},
    }};
    return s;
}

const FormSpec& TABMAHNINKASSOTABELLE_VO::spec()
{
    // The grid has the same size as the page, so both pairs of numbers change together.
    static const FormSpec s{"TabMahnInkassoTabelle", "DataWindow Caption", {0, 0}, {377, 172}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {377, 172}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

// The invoice number gets three characters more than its digits, which are wider than the average
// character the widths count in.
const std::vector<TableColumn>& TABMAHNINKASSOTABELLE_VO::columns()
{
    // With a width of 12, the invoice number has room for nine digits plus the three extra
    // characters. The seven widths add up to 93.
    static const std::vector<TableColumn> c{
        {"BE_STATUS", QStringLiteral("Status:"), 10},       {"RECHNR", QStringLiteral("Ruri.Nr:"), 12},
        {"RECHDAT", QStringLiteral("Ruri.-Dat.:"), 12},     {"KUNNR", QStringLiteral("Kun.-Nr:"), 10},
        {"KUNDENNAME", QStringLiteral("Kundenname:"), 22},  {"RECHSUMME", QStringLiteral("Ruri.-Sum.:"), 13},
        {"I_ZAHLT", QStringLiteral("Bezahlt:"), 14},
    };
    return c;
}

// The read-only block in its frame, then the two fields of the case that are edited here.
const FormSpec& TABMAHNINKASSOEDIT_VO::spec()
{
    // Rows of fields start every 14 units, at 8, 22, 36, 50 and 64, with each label 2 lower to sit
    // level with its text. The last read-only row ends at 76, inside the frame that closes at 80;
    // the editable I_DATUM and I_BEMERK begin below it. An amount ends at 252 + 64 = 316 and its
    // currency follows at 320. A further currency field would also have to be named in the
    // showHomeCurrency call of DTADLGMAHNINKASSO.
    static const FormSpec s{"TabMahnInkassoEdit", "DataWindow Caption", {0, 0}, {373, 172}, {"MS Shell Dlg", 8}, {
        {102, "GROUPBOX1", Ctl::GroupBox, "", {4, 0}, {365, 80}},
        {103, "SC_BE_STATUS", Ctl::FixedText, "Status:", {10, 10}, {56, 10}},
        {111, "BE_STATUS", Ctl::Edit, "", {68, 8}, {90, 12}, {}, kReadOnly},
        {104, "SC_RECHNR", Ctl::FixedText, "Ruri.Nr:", {10, 24}, {56, 10}},
        {112, "RECHNR", Ctl::Edit, "", {68, 22}, {50, 12}, {}, kReadOnly},
        {105, "SC_RECHDAT", Ctl::FixedText, "Ruri.-Dat:", {10, 38}, {56, 10}},
        {113, "RECHDAT", Ctl::Edit, "", {68, 36}, {50, 12}, {}, kReadOnly},
        {106, "SC_KUNNR", Ctl::FixedText, "Kunden.-Nr:", {10, 52}, {56, 10}},
        {114, "KUNNR", Ctl::Edit, "", {68, 50}, {40, 12}, {}, kReadOnly},
        {107, "SC_KUNDENNAME", Ctl::FixedText, "Kundenname:", {10, 66}, {56, 10}},
        {115, "KUNDENNAME", Ctl::Edit, "", {68, 64}, {200, 12}, {}, kReadOnly},
        {108, "SC_RECHSUMME", Ctl::FixedText, "Ruri.-Sum.:", {200, 10}, {50, 10}},
        {116, "RECHSUMME", Ctl::Edit, "", {252, 8}, {64, 12}, {}, kReadOnly},
        {120, "W1", Ctl::Edit, "", {320, 8}, {24, 12}, {}, kReadOnly},
        {109, "SC_I_ZAHLT", Ctl::FixedText, "Bezahlt", {200, 24}, {50, 10}},
        {117, "I_ZAHLT", Ctl::Edit, "", {252, 22}, {64, 12}, {}, kReadOnly},
        {121, "W2", Ctl::Edit, "", {320, 22}, {24, 12}, {}, kReadOnly},
        {110, "SC_MAHNGEB", Ctl::FixedText, "Mahngeb.:", {200, 38}, {50, 10}},
        {118, "MAHNGEB", Ctl::Edit, "", {252, 36}, {64, 12}, {}, kReadOnly},
        {122, "W3", Ctl::Edit, "", {320, 36}, {24, 12}, {}, kReadOnly},
        {119, "SC_I_DATUM", Ctl::FixedText, "Inkassodat.:", {10, 88}, {56, 10}},
        {100, "I_DATUM", Ctl::Edit, "", {68, 86}, {50, 12}},
        {101, "I_BEMERK", Ctl::MultiLineEdit, "", {10, 102}, {354, 66}},
    }};
    return s;
}
