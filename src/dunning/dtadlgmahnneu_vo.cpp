/*
 * Describes the review window and its three pages as constant tables of controls: kind, caption,
 * position, size, tooltip and font. Nothing here reads data or reacts to input. Each table is
 * built on the first call of its function and then handed out by reference, so callers share one
 * copy that lives until the program ends. Other code finds a control by its name string:
 * DunningEntriesDialog registers PSHDRUCKOPTIONEN and PSHOK by name, and enable() looks buttons up
 * the same way. Renaming a row therefore means renaming it there too, and the compiler will not
 * notice a mismatch.
 */
#include "dunning/dtadlgmahnneu_vo.h"

#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

namespace {

const FontSpec kHelpFont{"MS Sans Serif", 10, true};
// Courier New gives each character the same width, so a dot and a bar of the ruler take equal
// room. With a proportional font the marks would no longer count columns.
const FontSpec kRulerFont{"Courier New", 7};

} // namespace

namespace dunning {

// The ruler is built once and returned by reference; both rulers of the text page show this same
// string.
const QString& letterRuler()
{
    static const QString ruler = [] {
        QStringList groups;
        // 21 groups of five dots are 105 characters; the 20 bars between them and the two brackets
        // bring the ruler to 127. The first bar is the seventh character, after the bracket and
        // five dots.
        for (int i = 0; i < 21; ++i)
            groups << QStringLiteral(".....");
        return QLatin1Char('[') + groups.join(QLatin1Char('|')) + QLatin1Char(']');
    }();
    return ruler;
}

} // namespace dunning

// Rows in the order of Tab: the tab control, then the buttons row by row.
const FormSpec& DTADLGMAHNNEU_VO::spec()
{
    // Since row order decides the order of Tab, the numbers need not rise: 106 stands before 103.
    // A new button belongs where Tab should reach it, under a number not yet taken. The tab
    // control ends at 4 + 204 = 208, and the first row of buttons starts at 212. The pages, 455 by
    // 187, are smaller than the tab control's 462 by 204, which leaves room for its frame and
    // tabs.
    static const FormSpec s{"dtadlgMahnNeu_VO", "Neue Mahneingänge", {0, 0}, {470, 262}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {462, 204}},
        {101, "PSHDRUCKEN", Ctl::Button, "Mahnung &drucken", {4, 212}, {92, 28}, "Mahnung drucken"},
        {102, "PSHSPAETER", Ctl::Button, "Mahnung später drucken", {100, 212}, {100, 12}, "später weiterbearbeiten"},
        {104, "PSHNICHTMAHNEN", Ctl::Button, "Rechnung nicht mahnen", {204, 212}, {100, 12},
         "diese Rechnung aus dem Mahnverfahren ausschließen."},
        {106, "PSHMAHNRUECK", Ctl::Button, "Mahnung rücksetzen", {366, 212}, {100, 12}, "Eingabe rücksetzen"},
        {103, "PSHLOESCHEN", Ctl::Button, "Eintrag löschen", {100, 228}, {100, 12}, "Eintrag aus Mahnanzeige löschen!"},
        {105, "PSHERINMAHN", Ctl::Button, "Erinnerung --> Mahnung 1", {204, 228}, {100, 12},
         "keine Erinnerung - sofort eine Mahnung"},
        {108, "PSHDRUCKOPTIONEN", Ctl::Button, "Druckoptionen", {4, 246}, {92, 12}, "Optionen zum Druck einstellen"},
        {109, "PSHHILFE", Ctl::Button, "?", {344, 246}, {18, 12}, "Hilfe", kStyleNone, kHelpFont},
        {107, "PSHOK", Ctl::Button, "Fenster schließen", {366, 246}, {100, 12},
         "Fenster schließen und Einstellungen abarbeiten"},
    }};
    return s;
}

const FormSpec& TABMAHNNEUBROWSER_VO::spec()
{
    // The grid is no built-in kind of control, so the row is Ctl::Custom and brings its own
    // factory, makeControl<GridBrowser>. It covers the page's full 455 by 187; if the page size
    // changes, both pairs must change together.
    static const FormSpec s{"TabMahnNeuBrowser", "DataWindow Caption", {0, 0}, {455, 187}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {455, 187}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

// Numbers and dates get two characters more than their digits: digits are wider than the average
// character the widths count in.
const std::vector<TableColumn>& TABMAHNNEUBROWSER_VO::columns()
{
    // Each row holds a field name, a heading and a width in characters. Apart from BE_STATUS, the
    // fields listed here also appear on the edit page under the same names. BE_STATUS is the
    // status word, so the list shows what was decided for an entry; "wurde gedruckt" has 14
    // characters and fits its 18.
    static const std::vector<TableColumn> c{
        {"RECHNR", QStringLiteral("Ruri.-Nr.:"), 13},       {"T_STUFE", QStringLiteral("Stufe:"), 12},
        {"BE_STATUS", QStringLiteral("Status:"), 18},       {"RECHDAT", QStringLiteral("Ruri.-Dat:"), 13},
        {"M_DATUM", QStringLiteral("Mahndat.:"), 13},       {"FRIST_AB", QStringLiteral("Fristabl.:"), 12},
        {"RECHSUMME", QStringLiteral("Ruri.-Sum.:"), 12},   {"KUNDENNAME", QStringLiteral("Kundenname:"), 26},
        {"KUNNR", QStringLiteral("K.-Nr.:"), 8},            {"I_ZAHLT", QStringLiteral("Bezahlt:"), 13},
        {"MAHNGEB", QStringLiteral("Mahngeb.:"), 12},
    };
    return c;
}

// Read-only fields first, then the editable ones in the order of Tab.
const FormSpec& TABEDIT_VO::spec()
{
    // Editable here are the fee, the letter's date, the deadline, the salutation and the internal
    // remark; the other fields carry kReadOnly. The hint beside FRIST_AB is needed because
    // DunningLevels::letterTexts() puts the deadline into the closing text as plain words: a date
    // changed here later does not reach a text already filled in. A label to the left of its field
    // sits 2 lower than the field, as 8 against 6 for T_STUFE.
    static const FormSpec s{"TabEdit", "DataWindow Caption", {0, 0}, {455, 187}, {"MS Shell Dlg", 8}, {
        {100, "SC_T_STUFE", Ctl::FixedText, "Stufe:", {6, 8}, {62, 10}},
        {101, "T_STUFE", Ctl::Edit, "", {70, 6}, {80, 12}, {}, kReadOnly},
        {102, "SC_KUNNR", Ctl::FixedText, "Kunden-Nr.:", {6, 24}, {62, 10}},
        {103, "KUNNR", Ctl::Edit, "", {70, 22}, {40, 12}, {}, kReadOnly},
        {104, "SC_KUNDENNAME", Ctl::FixedText, "Name:", {6, 40}, {62, 10}},
        {105, "KUNDENNAME", Ctl::Edit, "", {70, 38}, {150, 12}, {}, kReadOnly},
        {106, "SC_RECHDAT", Ctl::FixedText, "Rechn.-Dat./Nr:", {6, 56}, {62, 10}},
        {107, "RECHDAT", Ctl::Edit, "", {70, 54}, {50, 12}, {}, kReadOnly},
        {108, "RECHNR", Ctl::Edit, "", {124, 54}, {50, 12}, {}, kReadOnly},
        {109, "GRPBETRAEGE", Ctl::GroupBox, "Beträge", {232, 0}, {218, 74}},
        {110, "SC_RECHSUMME", Ctl::FixedText, "Rechnungssumme: ", {238, 12}, {74, 10}},
        {111, "RECHSUMME", Ctl::Edit, "", {314, 10}, {64, 12}, {}, kReadOnly},
        {112, "W1", Ctl::Edit, "", {382, 10}, {24, 12}, {}, kReadOnly},
        {113, "SC_I_ZAHLT", Ctl::FixedText, "Bereits bezahlt:", {238, 26}, {74, 10}},
        {114, "I_ZAHLT", Ctl::Edit, "", {314, 24}, {64, 12}, {}, kReadOnly},
        {115, "W2", Ctl::Edit, "", {382, 24}, {24, 12}, {}, kReadOnly},
        {116, "SC_I_DIFF", Ctl::FixedText, "Differenz:", {238, 40}, {74, 10}},
        {117, "I_DIFF", Ctl::Edit, "", {314, 38}, {64, 12}, {}, kReadOnly},
        {118, "W3", Ctl::Edit, "", {382, 38}, {24, 12}, {}, kReadOnly},
        {119, "SC_MAHNGEB", Ctl::FixedText, "Mahngebühr:", {238, 56}, {74, 10}},
        {120, "MAHNGEB", Ctl::Edit, "", {314, 54}, {64, 12}},
        {121, "W4", Ctl::Edit, "", {382, 54}, {24, 12}, {}, kReadOnly},
        {122, "GRPGRUNDDATEN", Ctl::GroupBox, "Mahnungsgrunddaten:", {4, 78}, {446, 56}},
        {123, "SC_M_DATUM", Ctl::FixedText, "Datum des Schreibens:", {10, 92}, {84, 10}},
        {124, "M_DATUM", Ctl::Edit, "", {96, 90}, {50, 12}},
        {125, "SC_FRIST_AB", Ctl::FixedText, "Datum der Frist ", {160, 92}, {60, 10}},
        {126, "FRIST_AB", Ctl::Edit, "", {222, 90}, {50, 12}},
        {127, "SC_FRISTHINWEIS", Ctl::FixedText, "(im Textfeld auch ändern!):", {276, 92}, {110, 10}},
        {128, "SC_ANREDE", Ctl::FixedText, "Anrede:", {10, 106}, {84, 10}},
        {129, "ANREDE", Ctl::Edit, "", {10, 117}, {434, 12}},
        {130, "SC_BEMERK", Ctl::FixedText, "Interne Bemerkung zur Mahnung:", {6, 138}, {150, 10}},
        {131, "BEMERK", Ctl::MultiLineEdit, "", {6, 149}, {444, 22}},
    }};
    return s;
}

const FormSpec& TABMAHNNEUTEXT_VO::spec()
{
    // Each ruler starts at the same left edge as the text below it, 60, and 12 above it (24 and
    // 36, 104 and 116), so its marks count from the start of the text line. Moving a text box
    // means moving its ruler as well. VORLAGE is read-only; the button above it is the way to
    // another template.
    static const FormSpec s{"TabMahnNeuText", "DataWindow Caption", {0, 0}, {455, 187}, {"MS Shell Dlg", 8}, {
        {100, "SC_TITEL", Ctl::FixedText, "Betreffzeile:", {6, 8}, {50, 10}},
        {101, "TITEL", Ctl::Edit, "", {60, 6}, {330, 12}},
        {102, "PSHVORLAGE", Ctl::Button, "Vorlage", {396, 6}, {54, 12}, "Textvorlage ändern"},
        {103, "VORLAGE", Ctl::Edit, "", {396, 22}, {54, 12}, {}, kReadOnly},
        {104, "SC_V_TEXT", Ctl::FixedText, "Vortext:", {6, 36}, {50, 10}},
        {105, "LINEAL1", Ctl::FixedText, dunning::letterRuler(), {60, 24}, {330, 9}, {}, kStyleNone, kRulerFont},
        {106, "V_TEXT", Ctl::MultiLineEdit, "", {60, 36}, {390, 62}},
        {107, "SC_N_TEXT", Ctl::FixedText, "Nachtext:", {6, 116}, {50, 10}},
        {108, "LINEAL2", Ctl::FixedText, dunning::letterRuler(), {60, 104}, {330, 9}, {}, kStyleNone, kRulerFont},
        {109, "N_TEXT", Ctl::MultiLineEdit, "", {60, 116}, {390, 66}},
    }};
    return s;
}
