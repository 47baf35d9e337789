/*
 * Holds the layout of the order edit page as one table of controls, from which the page builds its
 * widgets. Each row gives an id, a name, a kind, a caption, a position and a size, then where
 * needed a hint, a style, a font or a function that makes the widget. The names are the link to
 * the rest of the program: edits are bound to the order field of the same name, and buttons run
 * the window's command of the same name. Renaming a row therefore breaks a binding or a command
 * without any error from the compiler.
 */
#include "orders/tabauf_edit1_vo.h"

#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

namespace {

// Makes the widget for the GRIDBROWSER row, whose kind is Custom and which therefore brings its
// own maker. TABAUF_EDIT1 looks the control up as a GridBrowser and connects to its double-click
// signal, so what is made here has to remain a GridBrowser. The parent given to the constructor
// owns the grid, as is usual in Qt, and nobody else deletes it.
QWidget* makeGrid(QWidget* parent)
{
    return new GridBrowser(parent);
}

// Caption of GROUPBOX9, the frame around the offer text A_KUNINFO. It runs along the top edge of
// the frame, just above the text field, as a scale for the width of the lines. It is a constant of
// this source file and is read when spec() first runs, so spec() must not be called while other
// files still initialise their own globals.
const QString kRuler = QStringLiteral(
    "[ -----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|----- ]");

} // namespace

// Several fields hold something other than their names say, and the label beside each one tells
// what the user enters. A_BESTELLT is the addition to the surname, A_INTERNET the street and
// number, A_ART_NR the country, A_KURZTEXT the postcode and A_ANSPRECH the town. A_LEER1 is the
// fax number, A_S5_STR the mobile number, A_S5_ORT the info text and A_FAXE the form of address,
// which is read-only and has the button PSHANREDE next to it. A_LEER2 is the check box for
// standing orders settled in arrears. Check the label before using any of these fields elsewhere.
const FormSpec& TABAUF_EDIT1_VO::spec()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Ids run from 100 to 176 without a gap. PSHARTPOS covers the same strip as PSHARTPOS1 and
    // PSHARTDATA together: it starts at 170 and is 70 wide, while the other two start at 170 and
    // 208 and end at 243. They can't all be seen in full at once, so whoever shows one set has to
    // hide the other. Positions are absolute; a control that is moved or widened doesn't push its
    // neighbours aside.
    static const FormSpec s{"TabAuf_EDIT1", "DataWindow Caption", {2, 1}, {590, 237}, {"MS Shell Dlg", 8}, {
        {100, "SC_A_AUFTRAG", Ctl::FixedText, "Auftrag:", {10, 7}, {30, 12}},
        {101, "SC_A_RURI_VON", Ctl::FixedText, "Angebot von:", {4, 56}, {50, 12}},
        {102, "SC_A_RURI_BIS", Ctl::FixedText, "bis:", {106, 56}, {13, 12}},
        {103, "SC_A_STATUS1", Ctl::FixedText, "Fax:", {366, 120}, {20, 12}},
        {104, "SC_A_BESTELLT", Ctl::FixedText, "Nachn.-Erw.:", {366, 56}, {42, 12}},
        {105, "SC_A_ANSPRECH", Ctl::FixedText, "Straße Nr.:", {366, 70}, {40, 13}},
        {106, "SC_A_ART_NR", Ctl::FixedText, "L - PLZ - Ort:", {366, 85}, {44, 12}},
        {107, "SC_A_VORNAME", Ctl::FixedText, "Vorname:", {366, 25}, {38, 12}},
        {108, "SC_A_LEER1", Ctl::FixedText, "Anrede:", {366, 9}, {34, 12}},
        {109, "SC_A_TELEFON", Ctl::FixedText, "Telefon:", {366, 102}, {31, 13}},
        {110, "SC_A_KUNNAME", Ctl::FixedText, "Nachname:", {366, 40}, {40, 12}},
        {111, "SC_A_AUFTRAG1", Ctl::FixedText, "Status:", {89, 7}, {25, 12}},
        {112, "GROUPBOX7", Ctl::GroupBox, "", {361, 193}, {226, 41}},
        {113, "FIXEDTEXT17", Ctl::FixedText, "Tagen", {222, 24}, {22, 12}},
        {114, "GROUPBOX2", Ctl::GroupBox, "", {4, 0}, {246, 22}},
        {115, "FIXEDTEXT16", Ctl::FixedText, "Melde in:", {164, 25}, {34, 13}},
        {116, "FIXEDTEXT15", Ctl::FixedText, "Zeitraum von:", {4, 39}, {50, 12}},
        {117, "GROUPBOX4", Ctl::GroupBox, "", {4, 81}, {246, 4}},
        {118, "GROUPBOX8", Ctl::GroupBox, "", {4, 17}, {246, 37}},
        {119, "GROUPBOX5", Ctl::GroupBox, "", {362, 0}, {226, 140}},
        {120, "GROUPBOX6", Ctl::GroupBox, "", {360, 139}, {226, 56}},
        {121, "FIXEDTEXT13", Ctl::FixedText, "Dauerauftrag:", {8, 24}, {66, 12}, {}, kStyleNone,
         {"MS Sans Serif", 10, true}},
        {122, "GROUPBOX3", Ctl::GroupBox, "", {4, 49}, {356, 25}},
        {123, "SC_A_RURI_VON1", Ctl::FixedText, "Info:", {172, 56}, {18, 11}},
        {124, "A_AUFTRAG", Ctl::Edit, "", {41, 7}, {47, 12}, {}, kReadOnly},
        {125, "A_STATUS", Ctl::Edit, "", {114, 7}, {59, 12}, {}, kReadOnly},
        {126, "PSHSTATUS", Ctl::Button, "Status", {178, 7}, {44, 12}, "Statusanzeige gibt Aufschluß über Auftrag."},
        {127, "A_RURI_VON", Ctl::Edit, "", {55, 56}, {50, 12}},
        {128, "A_RURI_BIS", Ctl::Edit, "", {120, 56}, {50, 12}},
        {129, "A_S5_ORT", Ctl::Edit, "", {191, 56}, {160, 12}},
        {130, "PSHANREDE", Ctl::Button, "?", {474, 8}, {13, 12}, "Anrede "},
        {131, "A_FAXE", Ctl::Edit, "", {410, 8}, {62, 12}, {}, kReadOnly},
        {132, "A_VORNAME", Ctl::Edit, "", {410, 24}, {173, 12}},
        {133, "A_KUNNAME", Ctl::Edit, "", {410, 40}, {173, 12}},
        {134, "A_BESTELLT", Ctl::Edit, "", {410, 56}, {173, 12}},
        {135, "A_INTERNET", Ctl::Edit, "", {410, 70}, {173, 12}},
        {136, "A_ART_NR", Ctl::Edit, "", {410, 85}, {20, 12}},
        {137, "A_KURZTEXT", Ctl::Edit, "", {431, 85}, {36, 12}},
        {138, "A_ANSPRECH", Ctl::Edit, "", {469, 85}, {113, 12}},
        {139, "A_TELEFON", Ctl::Edit, "", {410, 102}, {77, 12}},
        {140, "A_LEER1", Ctl::Edit, "", {410, 119}, {77, 12}},
        {141, "A_S5_STR", Ctl::Edit, "", {514, 102}, {67, 12}},
        {142, "PSHBERKUN", Ctl::Button, "Kundendaten berichtigen", {492, 119}, {89, 12},
         "Berichtigte Daten mit der Kundendatei abgleichen."},
        {143, "PSHEDIT", Ctl::Button, "&Edit - Pos.", {32, 222}, {42, 13}, "Aktuellen Artikel bearbeiten"},
        {144, "PSHART_LOESCHEN", Ctl::Button, "&Lösche - Pos.", {244, 222}, {50, 13}, "Aktuellen Artikel LÖSCHEN !!"},
        {145, "PSHARTPOS", Ctl::Button, "&Neu-Artikel - Pos.", {170, 222}, {70, 12}, "Aurtikel aus Artikeldatenbank anfügen."},
        {146, "PSHLEERPOS", Ctl::Button, "&Neu-Leer Pos.", {117, 222}, {51, 13}, "Leerartikel anlegen. Freie Bearbeitung. "},
        {147, "PSHBLITZPOS", Ctl::Button, "Blitz - Pos.", {74, 222}, {42, 13}, "schnelle Artikelwahl"},
        {148, "PSHKOPIE", Ctl::Button, "Artikel kopieren", {299, 222}, {58, 13},
         "Artikel aus Angebot/Auftrag zur Artikeldatei KOPIEREN"},
        {149, "A_KUNINFO", Ctl::MultiLineEdit, "", {365, 161}, {217, 29}, {}, kAlwaysVScroll},
        {150, "PSHABZU", Ctl::Button, "Zu- / Abschlag %", {365, 217}, {62, 12}, "Zu-Abschläge ausführen."},
        {151, "PSHANGEBOTSANSICHT", Ctl::Button, "&Angebotsansicht", {428, 217}, {62, 12},
         "Angebot/Auftrag Ansicht oder Druck"},
        {152, "PSHANG_KOP", Ctl::Button, "Angebot &kopiere nach ", {498, 201}, {83, 13}, "Angebot/Auftrag Kopieren nach..."},
        {153, "PSHAUFT_BUCH", Ctl::Button, "&Neue Zezedazo erzeugen", {490, 217}, {91, 12},
         "Neue Zezedazo mit neuer Zezedazosnummer erzeugen"},
        {154, "A_LEER2", Ctl::CheckBox, "rückwirkend", {74, 24}, {61, 12}, "Zezedazosstellung erfolgt immer zum Enddatum."},
        {155, "A_ART_ANZ", Ctl::Edit, "", {200, 24}, {21, 12}, "Meldung erfolgt in ?? Tage. Rückwirkend immer Bisdatum."},
        {156, "A_BEGINN", Ctl::Edit, "", {55, 39}, {50, 12}, "Dauerauftrag von. Abfrage bei nicht Rückwirkend."},
        {157, "A_STILLEG", Ctl::Edit, "", {120, 39}, {50, 12}, "Dauerauftrag bis. Abfrage bei Rückwirkend."},
        {158, "PSHLAST", Ctl::Button, "letzte", {171, 39}, {26, 12}, "Zum Dauerauftrag die Zezedazosübersicht "},
        {159, "A_LASTBUCH", Ctl::Edit, "", {198, 39}, {50, 12}, "Letzter Dauerauftrag", kReadOnly},
        {160, "GROUPBOX9", Ctl::GroupBox, kRuler, {362, 152}, {224, 41}},
        {161, "A_KUN_NR", Ctl::Edit, "", {543, 8}, {39, 12}, {}, kReadOnly},
        {162, "SC_A_LEER2", Ctl::FixedText, "Kunden-Nr.:", {498, 8}, {42, 12}},
        {163, "FIXEDTEXT18", Ctl::FixedText, "Angebotstext:", {368, 146}, {118, 9}},
        {164, "SC_A_TELEFON1", Ctl::FixedText, "Mobil:", {491, 102}, {21, 13}},
        {165, "A_BRU_ANGE", Ctl::Edit, "", {418, 201}, {48, 12}, "Gesamtbrutto", kReadOnly},
        {166, "A_LEER10", Ctl::Edit, "", {467, 201}, {27, 12}, {}, kReadOnly},
        {167, "FIXEDTEXT20", Ctl::FixedText, "Gesamtbrutto:", {366, 201}, {52, 13}},
        {168, "SC_A_RURI_BIS1", Ctl::FixedText, "bis:", {106, 40}, {13, 12}},
        {169, "PSHARTPOS1", Ctl::Button, "&N-A-POS.", {170, 222}, {38, 13}, "Aurtikel aus Artikeldatenbank anfügen."},
        {170, "PSHARTDATA", Ctl::Button, "&N-DATA-P.", {208, 222}, {35, 13}, "Artikel aus Datanormdatei anfügen."},
        {171, "GRIDBROWSER", Ctl::Custom, "", {12, 76}, {347, 144}, {}, kBorder, {}, makeGrid},
        {172, "FIXEDTEXT22", Ctl::FixedText, "Telv -", {278, 6}, {57, 21}, {}, kStyleNone,
         {"Microsoft Sans Serif", 20, true}},
        {173, "FIXEDTEXT23", Ctl::FixedText, "Datensysteme", {251, 28}, {109, 19}, {}, kStyleNone,
         {"Microsoft Sans Serif", 16, true}},
        {174, "PSHFOLGENEU", Ctl::Button, "Folge", {2, 222}, {28, 13}, "Die Anzeigefolge der Positionen neu nummerieren. "},
        {175, "PSHDOWN", Ctl::Button, "D", {1, 193}, {10, 26}, "Position 1 X runter schieben."},
        {176, "PSHUP", Ctl::Button, "U", {2, 78}, {10, 26}, "Position 1 X rauf schieben."},
    }};
    return s;
}
