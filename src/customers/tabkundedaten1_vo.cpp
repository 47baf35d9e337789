/*
 * Describes the master-data page as one table of controls, each with id, name, kind, text,
 * position and size, and some with a hint, a style or a font. Input rows carry the name of the
 * customer field they show. Other code relies on these names: PSHKNR and PSHANREDE are run as
 * commands, and K_PLZ and K_LAND are looked up to set their pictures. The ids do not follow the
 * row order, so a new control is placed by its row and not by its id.
 */
#include "customers/tabkundedaten1_vo.h"

using namespace platform::gui;

// Rows in the order of the page, top to bottom: the order of Tab.
const FormSpec& TABKUNDEDATEN1_VO::spec()
{
    // K_NUMMER and K_ANREDE are read-only because their values change through the "?" button
    // beside each, which starts 2 units after its field: 52 + 34 = 86, button at 88. Fields in the
    // upper part step by 16 units (6, 22, 38, 54, 70) and each label sits 2 lower than its field.
    // Inside GROUPBOX1 the step is 14 (92, 106, 120), and the last field ends at 132, exactly
    // where the box ends, so another line there needs a taller box.
    static const FormSpec s{"TABKUNDEDATEN1", "DataWindow Caption", {0, 0}, {412, 161}, {"MS Shell Dlg", 8}, {
        {100, "SC_K_NUMMER", Ctl::FixedText, "Kundennr.:", {6, 8}, {44, 10}},
        {135, "K_NUMMER", Ctl::Edit, "", {52, 6}, {34, 12}, {}, kReadOnly},
        {136, "PSHKNR", Ctl::Button, "?", {88, 6}, {12, 12}, "Kundennummer ändern"},
        {101, "SC_K_ANREDE", Ctl::FixedText, "Anrede:", {210, 8}, {42, 10}},
        {121, "K_ANREDE", Ctl::Edit, "", {254, 6}, {90, 12}, {}, kReadOnly},
        {120, "PSHANREDE", Ctl::Button, "?", {346, 6}, {12, 12}, "Anrede wählen"},
        {103, "SC_K_VORNAME", Ctl::FixedText, "Vorname:", {6, 24}, {44, 10}},
        {122, "K_VORNAME", Ctl::Edit, "", {52, 22}, {150, 12}},
        {102, "SC_K_NACHNAME", Ctl::FixedText, "Nachname:", {210, 24}, {42, 10}},
        {123, "K_NACHNAME", Ctl::Edit, "", {254, 22}, {150, 12}},
        {104, "SC_K_ANSPRECH", Ctl::FixedText, "Ansprechp.:", {6, 40}, {44, 10}},
        {125, "K_ANSPRECH", Ctl::Edit, "", {52, 38}, {150, 12}},
        {111, "SC_K_NACHNAME1", Ctl::FixedText, "Nachn. 2:", {210, 40}, {42, 10}},
        {124, "K_NACHERW", Ctl::Edit, "", {254, 38}, {150, 12}},
        {105, "SC_K_STRASSE", Ctl::FixedText, "Straße:", {6, 56}, {44, 10}},
        {126, "K_STRASSE", Ctl::Edit, "", {52, 54}, {200, 12}},
        {108, "SC_K_LAND", Ctl::FixedText, "Land:", {6, 72}, {44, 10}},
        {127, "K_LAND", Ctl::Edit, "", {52, 70}, {22, 12}, {}, kUpperCase},
        {106, "SC_K_PLZ", Ctl::FixedText, "Plz:", {80, 72}, {18, 10}},
        {128, "K_PLZ", Ctl::Edit, "", {100, 70}, {34, 12}},
        {109, "SC_K_ORT", Ctl::FixedText, "Ort:", {140, 72}, {18, 10}},
        {129, "K_ORT", Ctl::Edit, "", {160, 70}, {150, 12}},
        {113, "GROUPBOX1", Ctl::GroupBox, "", {4, 84}, {304, 48}},
        {110, "SC_K_TELPRIV", Ctl::FixedText, "Tel. privat:", {10, 94}, {44, 10}},
        {130, "K_TELPRIV", Ctl::Edit, "", {56, 92}, {92, 12}},
        {112, "SC_K_TELFIRMA", Ctl::FixedText, "Tel. zweit.:", {156, 94}, {44, 10}},
        {131, "K_TELFIRMA", Ctl::Edit, "", {202, 92}, {92, 12}},
        {115, "SC_K_TELMOB", Ctl::FixedText, "Tel. mobil:", {10, 108}, {44, 10}},
        {132, "K_TELMOB", Ctl::Edit, "", {56, 106}, {92, 12}},
        {119, "SC_K_FAX", Ctl::FixedText, "Fax:", {156, 108}, {44, 10}},
        {133, "K_FAX", Ctl::Edit, "", {202, 106}, {92, 12}},
        {116, "SC_K_TELIMF", Ctl::FixedText, "E-Mail:", {10, 122}, {44, 10}},
        {134, "K_TELIMF", Ctl::Edit, "", {56, 120}, {238, 12}},
        {114, "GROUPBOX2", Ctl::GroupBox, "", {312, 84}, {96, 48}},
        {118, "FIXEDTEXT16", Ctl::FixedText, "TELV", {318, 90}, {86, 24}, {}, kStyleNone, {"MS Sans Serif", 24, true}},
        {117, "FIXEDTEXT17", Ctl::FixedText, "DATENSYSTEME", {318, 116}, {86, 14}, {}, kStyleNone, {"MS Sans Serif", 10, true}},
        {107, "SC_K_INFO", Ctl::FixedText, "Kurz-Info:", {6, 138}, {44, 10}},
        {137, "K_INFO", Ctl::MultiLineEdit, "", {52, 136}, {356, 20}},
    }};
    return s;
}
