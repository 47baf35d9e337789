/*
 * Lays out the edit page as one table of controls, which FormPage receives through spec() when
 * TABRECHVERW_EDIT1 is constructed. The names in it tie the page together: the page class fetches
 * its controls by them, fields beginning with I_ carry the names of invoice fields, and a button's
 * name is the name of the command it runs. Renaming a row therefore means changing its users as
 * well. Colours, alignment, input pictures and the disabled state are not set here but in the
 * constructor of TABRECHVERW_EDIT1.
 */
#include "invoices/tabrechverw_edit1_vo.h"

#include "platform/gui/gridbrowser.h"

#include <QLineEdit>

using namespace platform::gui;

namespace {

// Sets off the two booking buttons, PSHBUCHEN and PSHMAHNBUCH, from the other controls, which name
// no bold font.
const FontSpec kBold{"MS Sans Serif", 8, true};
// Given to the three print buttons for invoice, delivery note and confirmation. Rows that name no
// font leave that entry at its default.
const FontSpec kRegular{"MS Sans Serif", 8};

} // namespace

// The kind of a row must fit the type under which the page class asks for the control. I_BEMERK
// and I_KURZINFO are multi-line edits because the constructor fetches them as QPlainTextEdit to
// switch wrapping off. GRIDBROWSER and I_DIFF are custom controls whose factories make exactly the
// GridBrowser and QLineEdit asked for later. SLEZAHLUNG, SLEART, SLEZAHLDAT, I_RABATT and the four
// WAEHRUNG controls are fetched as FieldEdit and stay plain edits here.
const FormSpec& TABRECHVERW_EDIT1_VO::spec()
{
    // A row holds number, name, kind, caption, position, size, tip, style, font and factory.
    // Trailing entries may be left out, but one in front of a used entry needs a placeholder, as
    // with {} and kStyleNone before a factory. Positions are absolute, so a wider control needs
    // its neighbours moved: SLEZAHLUNG starts at 78 and is 53 wide, ending at 131, just before
    // WAEHRUNG1 at 134. In the bottom row PSHARTPOS covers 78 to 148, the same stretch as
    // PSHARTPOS1 (78 to 113) with PSHARTDATA (114 to 149); this table does not decide which of
    // them is visible.
    static const FormSpec s{"TabRuriVerw_EDIT1", "DataWindow Caption", {0, 0}, {594, 248}, {"MS Shell Dlg", 8}, {
        {100, "SLEZAHLUNG", Ctl::Edit, "", {78, 67}, {53, 13}, "nur der Rechnungsbetrag KEINE Mahngebür"},
        {101, "SLEART", Ctl::Edit, "", {164, 67}, {96, 12}},
        {102, "PSHBUCHEN", Ctl::Button, "Betrag BUCHEN", {17, 81}, {77, 12}, "Hier Betrag hinzufügen ( Keine Mahngebühr)",
         kStyleNone, kBold},
        {103, "I_ZAHLBEM", Ctl::Edit, "", {264, 67}, {90, 12}},
        {104, "PSHBUCHEN_DEL", Ctl::Button, "Total löschen", {106, 81}, {58, 12}, "Alle Buchungen löschen "},
        {105, "PSHSTORNIEREN", Ctl::Button, "STORNIEREN", {264, 82}, {61, 12}, "Rechnung strornieren"},
        {106, "PSHMAHNBUCH", Ctl::Button, "Mahngebühr BUCHEN", {362, 66}, {100, 12}, "hier evtl. die Mahngebür BUCHEN.",
         kStyleNone, kBold},
        {107, "PSHM0", Ctl::Button, "M0", {468, 66}, {20, 12}, "Erinnerung ansehen/drucken"},
        {108, "PSHM1", Ctl::Button, "M1", {492, 66}, {20, 12}, "1 Mahnung ansehen/drucken"},
        {109, "PSHM2", Ctl::Button, "M2", {516, 66}, {20, 12}, "2 Mahnung ansehen/drucken"},
        {110, "PSHM3", Ctl::Button, "M3", {540, 66}, {20, 12}, "3 Mahnung ansehen/drucken"},
        {111, "PSHIK", Ctl::Button, "IK", {563, 66}, {21, 12}, "Inkassozettel ansehen/drucken"},
        {112, "PSHEDIT", Ctl::Button, "Edit -Pos.", {37, 234}, {36, 12}, "Artikel bearbeiten"},
        {113, "PSHARTPOS", Ctl::Button, "Neuer Artikel -Pos.", {78, 234}, {70, 12}, "Artikel  aus Artikeldatenbank kopieren"},
        {114, "PSHARTPOS1", Ctl::Button, "&N-A-POS.", {78, 234}, {35, 12}, "Aurtikel aus Artikeldatenbank anfügen."},
        {115, "I_LIEF_DAT", Ctl::Edit, "", {474, 7}, {43, 12}, "Datum vom Lieferschein"},
        {116, "PSHBLITZPOS", Ctl::Button, "Blitz-Pos.", {200, 234}, {38, 12}, "schnelle Artikelwahl"},
        {117, "PSHART_LOESCHEN", Ctl::Button, "Lösche Artikel-Pos.", {287, 234}, {70, 12}, "Artikel  aus Rechnung LÖSCHEN"},
        {118, "PSHLEERPOS", Ctl::Button, "Leer -Pos.", {152, 234}, {44, 12}, "Leerartikel anlegen freie Bearbeitung"},
        {119, "PSHSERIEN", Ctl::Button, "Serien.-Nr.:", {242, 234}, {42, 12}, "Seriennummer eingeben"},
        {120, "I_RABATT", Ctl::Edit, "", {399, 133}, {26, 12}},
        {121, "PSHRABATT", Ctl::Button, "- % ", {426, 133}, {17, 12}, "Minus Rabatt.   "},
        {122, "PSHGUT", Ctl::Button, ":", {502, 133}, {12, 12}, "Text z.B -Gutschrift ändern"},
        {123, "I_GUTSCHR", Ctl::Edit, "", {514, 133}, {46, 12}, "MINUS Gutschrift. Immer absoluter Betrag."},
        {124, "PSHZAHLUNG", Ctl::Button, ":", {576, 160}, {12, 25}, "Vorlage für Zahlungsbedingungen aufrufen."},
        {125, "I_BEMERK", Ctl::MultiLineEdit, "", {362, 204}, {226, 37}, "Rechnungsüberschrift maximal 2 Zeilen und 200 Zeichen."},
        {126, "I_RECHNUM", Ctl::Edit, "", {56, 7}, {44, 12},
         "Die Rechnungsnummer wird vom Programm vergeben (siehe Grundeinstellung).", kReadOnly},
        {127, "I_LEER5", Ctl::Edit, "", {155, 7}, {43, 12}, "Ihre eigene Rechnungsnummer."},
        {128, "I_RURI_DAT", Ctl::Edit, "", {242, 7}, {43, 12}, "Datum der Rechnung."},
        {129, "PSHBESTAETIGUNG", Ctl::Button, "Text bearbeiten", {462, 37}, {58, 12},
         "Rechnungsbestätigung  | JA = Bestätigung schon vorhanden"},
        {130, "I_LIEF_NR", Ctl::Edit, "", {391, 7}, {40, 12}, "Lieferscheinnummer, siehe Grundeinstellung.", kReadOnly},
        {131, "PSHARTDATA", Ctl::Button, "&N-DATA-P.", {114, 234}, {35, 12}, "Aurtikel aus Datanormdatei anfügen."},
        {132, "I_LEER2", Ctl::Edit, "", {158, 40}, {60, 12}},
        {133, "I_LEER7", Ctl::Edit, "", {165, 81}, {40, 12}, "Stornierungsdatum", kReadOnly},
        {134, "WAEHRUNG2", Ctl::Edit, "", {72, 40}, {28, 12}},
        {135, "WAEHRUNG1", Ctl::Edit, "", {134, 67}, {28, 13}},
        {136, "I_R_BUCH", Ctl::Edit, "", {221, 40}, {40, 12}},
        {137, "I_ZAHLT", Ctl::Edit, "", {103, 40}, {52, 12}},
        {138, "I_BRU_RURI", Ctl::Edit, "", {17, 40}, {53, 12}},
        // The open amount, worked out from the invoice rather than bound to its field I_DIFF, which
        // stays 0 until a payment is booked.
        {139, "I_DIFF", Ctl::Custom, "", {264, 40}, {58, 12}, {}, kStyleNone, {}, makeControl<QLineEdit>},
        {140, "WAEHRUNG3", Ctl::Edit, "", {326, 40}, {27, 12}},
        {141, "WAEHRUNG4", Ctl::Edit, "", {561, 133}, {28, 12}},
        {142, "I_LEER6", Ctl::Edit, "", {444, 133}, {57, 12}, {}, kReadOnly},
        {143, "SLEZAHLDAT", Ctl::Edit, "", {18, 67}, {54, 13}},
        {144, "FIXEDTEXT16", Ctl::FixedText, "Liefer.-Dat.:", {433, 7}, {40, 12}},
        {145, "GROUPBOX4", Ctl::GroupBox, "", {3, 19}, {587, 78}},
        {146, "SC_I_RURI_DAT", Ctl::FixedText, "Ruri.-Nr.:", {18, 7}, {35, 12}},
        {147, "SC_I_KURZINFO", Ctl::FixedText, "Änderung der Zahlungsbedingung im Rechnungsdruck:", {362, 148}, {189, 11}},
        {148, "SC_I_R_BUCH", Ctl::FixedText, "Letzte Zahl.", {221, 27}, {40, 13}},
        {149, "SC_I_KURZINFO4", Ctl::FixedText, "Zahlungsdatum :", {18, 54}, {54, 11}},
        {150, "SC_I_KURZINFO5", Ctl::FixedText, "Buchungsbetrag:", {78, 54}, {63, 12}},
        {151, "SC_I_KURZINFO3", Ctl::FixedText, "Rechnungsbetrag:", {17, 27}, {61, 13}},
        {152, "SC_I_KURZINFO2", Ctl::FixedText, "Bereits bezahlt:", {104, 27}, {52, 13}},
        {153, "FIXEDTEXT15", Ctl::FixedText, "Liefer.-Nr.:", {353, 7}, {36, 12}},
        {154, "FIXEDTEXT13", Ctl::FixedText, "Ruri.-Dat.:", {200, 7}, {40, 12}},
        {155, "FIXEDTEXT14", Ctl::FixedText, "Eig.-Ruri.-Nr.:", {102, 7}, {50, 12}},
        {156, "SC_I_KURZINFO6", Ctl::FixedText, "Zahlungsart:", {166, 54}, {46, 11}},
        {157, "SC_I_KURZINFO10", Ctl::FixedText, "- Rabatt %:", {360, 133}, {38, 12}},
        {158, "GROUPBOX1", Ctl::GroupBox, "", {3, 0}, {586, 24}},
        {159, "GROUPBOX3", Ctl::GroupBox, "", {358, 123}, {234, 123}},
        {160, "SC_I_KURZINFO1", Ctl::FixedText, "Zahlungsart:", {159, 27}, {45, 13}},
        {161, "GROUPBOX5", Ctl::GroupBox, "Bestätigung:", {358, 25}, {233, 28}},
        {162, "SC_I_KURZINFO7", Ctl::FixedText, "Text bei Nachforderungen ", {264, 55}, {87, 10}},
        {163, "SC_I_KURZINFO8", Ctl::FixedText, "Ausstehender Betrag:", {266, 27}, {76, 10}},
        {164, "GROUPBOX6", Ctl::GroupBox,
         "Rechnungsüberschrift .....|.....|.....|.....|.....|.....|.....|.....|.....|.....|.....|.....|..... ]  ",
         {358, 190}, {234, 56}},
        {165, "GROUPBOX7", Ctl::GroupBox, "", {358, 159}, {235, 5}},
        {166, "GROUPBOX9", Ctl::GroupBox, "Mahngebührbuchung / Mahnabfrage:", {358, 55}, {232, 42}},
        {167, "GRIDBROWSER", Ctl::Custom, "", {11, 99}, {345, 132}, {}, kBorder, {}, makeControl<GridBrowser>},
        {168, "PSHZEZEDAZOSANSCHRIFT", Ctl::Button, "Rechn.-Anschrift", {288, 7}, {63, 12},
         "Rechnungsanschrift anzeigen oder ändern. "},
        {169, "PSHLIEFERSCHEINANSCHRIFT", Ctl::Button, "Liefer.-Anschrift", {523, 7}, {63, 12},
         "Lieferscheinanschrift anzeigen oder ändern. "},
        {170, "SLEBESTAETIGSDATUM", Ctl::Edit, "", {413, 37}, {48, 12}, {}, kReadOnly},
        {171, "FIXEDTEXT17", Ctl::FixedText, "Bestätig.-Dat.:", {362, 37}, {50, 12}},
        {172, "PSHBESTAETIGUNGSANSCHRIFT", Ctl::Button, "Bestätg.-Anschrift", {522, 37}, {64, 12},
         "Bestätigungsanschriftanschrift anzeigen oder ändern. "},
        {173, "GROUPBOX11", Ctl::GroupBox, "Drucke:", {358, 99}, {234, 29}},
        {174, "PSHDRUCKEZEZEDAZO", Ctl::Button, "&Rechnung", {363, 110}, {69, 13}, "Rechnung mit Vorgabedruck erstellen ",
         kStyleNone, kRegular},
        {175, "PSHDRUCKELIEFERSCHEIN", Ctl::Button, "&Lieferschein", {441, 110}, {69, 13},
         "Lieferschein mit Vorgabedruck erstellen ", kStyleNone, kRegular},
        {176, "PSHDRUCKEBESTAETIGUNG", Ctl::Button, "&Bestätigung", {520, 110}, {69, 13},
         "Bestätigung mit Vorgabedruck erstellen ", kStyleNone, kRegular},
        {177, "I_KURZINFO", Ctl::MultiLineEdit, "", {362, 160}, {211, 25},
         "Geänderte Zahlungsbedingung eingeben. Vorlage siehe Kopf- Fußzeile. "},
        {178, "TXTMAHNSTATUS", Ctl::FixedText, "", {364, 81}, {218, 11}},
        {179, "PSHFOLGENEU", Ctl::Button, "Folge", {2, 234}, {32, 12}, "Die Anzeigefolge der Positionen neu nummerieren. "},
        {180, "PSHUP", Ctl::Button, "U", {1, 100}, {10, 26}, "Position 1 X rauf schieben."},
        {181, "PSHDOWN", Ctl::Button, "D", {1, 204}, {10, 26}, "Position 1 X runter schieben."},
    }};
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid and repeated calls share one description. Nothing that belongs to a
    // single invoice or window may be put into it.
    return s;
}
