/*
 * Describes the four pages of the header and footer dialog as tables of controls. Each spec()
 * builds its table on the first call and hands out the same constant object from then on, so all
 * dialogs share one layout. A row gives id, name, kind, text, position and size, then optionally
 * tip, style and font. These are positional: a row that needs only a font must still fill tip and
 * style with {} and kStyleNone.
 */
#include "settings/kopffuss_pages_vo.h"

using namespace platform::gui;

namespace {

// These constants are copied into the tables when a spec() first runs. They are set up during
// static initialisation, so spec() must not be called from another file's static initialiser,
// where they may not exist yet.
const FontSpec kLarge{"MS Sans Serif", 24, true};
const FontSpec kBold12{"MS Sans Serif", 12, true};
const FontSpec k10{"MS Sans Serif", 10, false};
const FontSpec k8{"MS Sans Serif", 8, false};
// Differs from k8 only in being bold; it marks the hints that the head data come from the invoice
// print.
const FontSpec kNote{"MS Sans Serif", 8, true};
// The tips are shared across pages, so a change of wording here shows on each page with such a
// button.
const QString kSmallHeadLogo = QStringLiteral("Kleines Logo für den Kopfteil");
const QString kHeadLogo = QStringLiteral("Logo für den Kopfteil");
const QString kFootLogo = QStringLiteral("Logo für den Fußteil");

} // namespace

// Rows in the order of the page, top to bottom and left to right: the order of Tab.
const FormSpec& TABANGEBOT_VO::spec()
{
    // The three group boxes stand one below the other: the first ends at 2 + 120 = 122, the next
    // starts at 124. Ids begin a new ten with each box, which leaves 107 to 109 free in the first.
    static const FormSpec s{"TABANGEBOT", "DataWindow Caption", {0, 0}, {420, 200}, {"MS Sans Serif", 8}, {
        {100, "GROUPBOX1", Ctl::GroupBox, " Kopfteil: ", {4, 2}, {412, 120}},
        {101, "AK_02", Ctl::Edit, "", {10, 14}, {74, 28}, {}, kStyleNone, kLarge},
        {102, "AK_08", Ctl::Edit, "", {10, 46}, {130, 16}, {}, kStyleNone, kBold12},
        {103, "PSHA_K_LOGO", Ctl::Button, "Kl.-LOGO ", {10, 68}, {54, 14}, kSmallHeadLogo},
        {104, "PSHA_G_LOGO", Ctl::Button, "Gr.-LOGO ", {68, 68}, {54, 14}, kHeadLogo},
        {105, "AK_16", Ctl::MultiLineEdit, "", {146, 14}, {130, 102}, {}, kStyleNone, kBold12},
        {106, "AK_17", Ctl::MultiLineEdit, "", {282, 14}, {128, 102}, {}, kStyleNone, k10},
        {110, "GROUPBOX2", Ctl::GroupBox, " Absender vorne: ", {4, 124}, {412, 28}},
        {111, "AK_18", Ctl::Edit, "", {10, 136}, {400, 12}, {}, kStyleNone, k8},
        {120, "GROUPBOX3", Ctl::GroupBox, " Fußzeile:  ", {4, 154}, {412, 44}},
        {121, "AF_12", Ctl::MultiLineEdit, "", {10, 164}, {336, 30}, {}, kStyleNone, k10},
        {122, "PSHA_F_LOGO", Ctl::Button, "Gr.-LOGO ", {352, 164}, {58, 14}, kFootLogo},
    }};
    return s;
}

const FormSpec& TABZEZEDAZO_VO::spec()
{
    // Unlike on the offer page, the first group box spans the whole page, from 2 to 198, and
    // encloses the other three. These therefore start at x 8 and are 404 wide, ending at 412
    // inside the outer edge of 416. The two text blocks are 72 high instead of 102, so that they
    // end at 86, just above the sender box at 88.
    static const FormSpec s{"TABZEZEDAZO", "DataWindow Caption", {0, 0}, {420, 200}, {"MS Sans Serif", 8}, {
        {100, "GROUPBOX1", Ctl::GroupBox, " Kopfteil: ", {4, 2}, {412, 196}},
        {101, "RK_02", Ctl::Edit, "", {10, 14}, {74, 28}, {}, kStyleNone, kLarge},
        {102, "RK_08", Ctl::Edit, "", {10, 46}, {130, 16}, {}, kStyleNone, kBold12},
        {103, "PSHR_K_LOGO", Ctl::Button, "Kl.-LOGO ", {10, 66}, {54, 14}, kSmallHeadLogo},
        {104, "PSHR_G_LOGO", Ctl::Button, "Gr.-LOGO ", {68, 66}, {54, 14}, kHeadLogo},
        {105, "RK_16", Ctl::MultiLineEdit, "", {146, 14}, {130, 72}, {}, kStyleNone, kBold12},
        {106, "RK_17", Ctl::MultiLineEdit, "", {282, 14}, {128, 72}, {}, kStyleNone, k10},
        {110, "GROUPBOX2", Ctl::GroupBox, " Absender vorne: ", {8, 88}, {404, 28}},
        {111, "RK_18", Ctl::Edit, "", {14, 100}, {280, 12}, {}, kStyleNone, k8},
        {112, "RK_12", Ctl::Edit, "", {298, 100}, {108, 12}, {}, kStyleNone, k8},
        {120, "GROUPBOX3", Ctl::GroupBox, " Rechnungs-Satz:  ", {8, 118}, {404, 46}},
        {121, "RF_13", Ctl::MultiLineEdit, "", {14, 128}, {298, 32}, {}, kStyleNone, k10},
        {122, "PSHR_F_LOGO", Ctl::Button, "Fußteil - LOGO ", {318, 128}, {88, 14}, kFootLogo},
        {123, "PSHBESTAETIGUNG", Ctl::Button, "Bestätigungstext", {318, 144}, {88, 14},
         "Bestätigungstext für Auftragsbestätigung bearbeiten."},
        {130, "GROUPBOX4", Ctl::GroupBox, " Fußzeile:  ", {8, 166}, {404, 28}},
        {131, "RF_11", Ctl::Edit, "", {14, 178}, {150, 12}, {}, kStyleNone, k8},
        {132, "RF_05", Ctl::Edit, "", {168, 178}, {80, 12}, {}, kStyleNone, k8},
        {133, "RF_09", Ctl::Edit, "", {252, 178}, {154, 12}, {}, kStyleNone, k8},
    }};
    return s;
}

const FormSpec& TABLIEFERSCHEIN_VO::spec()
{
    // RF_12 shares its prefix with the footer fields of the invoice page, but among these four
    // pages it can be edited only here.
    static const FormSpec s{"TABLIEFERSCHEIN", "DataWindow Caption", {0, 0}, {420, 200}, {"MS Sans Serif", 8}, {
        {100, "GROUPBOX1", Ctl::GroupBox, " Lieferschein:  ", {4, 2}, {412, 140}},
        {101, "FIXEDTEXT1", Ctl::FixedText, "Bemerkung zum Lieferschein:       ", {10, 14}, {130, 10}},
        {102, "FIXEDTEXT2", Ctl::FixedText, "Kopfdaten kommen vom Rechnungsdruck!       ", {146, 14}, {200, 10}, {},
         kStyleNone, kNote},
        {103, "S_04", Ctl::MultiLineEdit, "", {10, 26}, {320, 76}},
        {104, "PSHL_F_LOGO", Ctl::Button, "Fußteil  LOGO ", {336, 26}, {74, 14}, kFootLogo},
        {105, "FIXEDTEXT3", Ctl::FixedText, "Fußzeilentext zum Lieferschein:", {10, 108}, {140, 10}},
        {106, "RF_12", Ctl::Edit, "", {10, 120}, {400, 12}},
    }};
    return s;
}

const FormSpec& TABMAHNUNG_VO::spec()
{
    // This page has no input fields, only the two logo buttons. Each label sits two units lower
    // than its button to share its middle line: 36 + 5 and 34 + 7 are both 41.
    static const FormSpec s{"TABMAHNUNG", "DataWindow Caption", {0, 0}, {420, 200}, {"MS Sans Serif", 8}, {
        {100, "GROUPBOX1", Ctl::GroupBox, " Mahnung:   ", {4, 2}, {412, 80}},
        {101, "FIXEDTEXT1", Ctl::FixedText, "Kopfdaten und Fußdaten kommen als Vorgabe vom Rechnungsdruck!       ",
         {10, 14}, {300, 10}, {}, kStyleNone, kNote},
        {102, "FIXEDTEXT2", Ctl::FixedText, "BMP - Datei für Kopfzeile:", {10, 36}, {110, 10}},
        {103, "PSHM_G_LOGO", Ctl::Button, "Kopfteil - LOGO ", {124, 34}, {84, 14}, kHeadLogo},
        {104, "FIXEDTEXT3", Ctl::FixedText, "BMP - Datei für Fußzeile:", {10, 56}, {110, 10}},
        {105, "PSHM_F_LOGO", Ctl::Button, "Fußteil - LOGO ", {124, 54}, {84, 14}, kFootLogo},
    }};
    return s;
}
