/*
 * Lays out the four pages of the settings dialog as constant tables, each built on the first call
 * of its spec() and shared afterwards. The control names carry the wiring. Names such as S_STR1 or
 * S_N3 are also the field names that the dialog's commands read and write, and the PSH names are
 * the keys under which the dialog or the page registers its commands. A name changed here must
 * therefore be changed in those places too, and since they are plain strings, the compiler will
 * not point out a mismatch.
 */
#include "settings/settings_pages_vo.h"

#include "print/pdf_name_editors.h"

using namespace platform::gui;

namespace {

// Sets off the heading of each document kind on the PDF page; TABPFAD_PDF adds the text colour
// when it is constructed.
const FontSpec kHeading{"Microsoft Sans Serif", 10, true};

// The limit is written out in this text, while the check in SAVECHANGES and its message box take
// theirs from TABPFAD_PDF::kTemplateWidth. Whoever changes that constant has to change this
// sentence as well. The tip does not say that a line break counts as two characters; only the box
// does.
const QString kTemplateTip = QStringLiteral("Es sind max. 200 Zeichen für die Bildung des Dateinamens möglich.");
// Shared by the four folder buttons, which all end in DATEIPFAD and differ only in the field they
// pass.
const QString kFolderTip = QStringLiteral("Die Pfadauswahl aufrufen");

} // namespace

// Rows in the order of the page, top to bottom and left to right: the order of Tab.
const FormSpec& TABGRUNDDATEN_VO::spec()
{
    // The counters and the defaults for VAT and unit are read-only because their values come from
    // the "?:" button beside each, whose command formats or picks the value and writes it through
    // RecordWriter. The caption of PSHWECHSEL is only a start value: EXPOSE replaces it with
    // DIVISION or MULTIPLIKATION when the dialog opens. The group boxes form two columns, from 4
    // to 194 and from 200 to 396, on a page 400 wide. Field rows are 16 units apart, at 14, 30 and
    // 46 in the first box, with captions two units lower to line up with the text.
    static const FormSpec s{"TABGRUNDDATEN", "DataWindow Caption", {0, 0}, {400, 172}, {"MS Shell Dlg", 8}, {
        {100, "GROUPBOX1", Ctl::GroupBox, "Landes / Fremdwährung", {4, 2}, {190, 72}},
        {101, "SC_S_STR9", Ctl::FixedText, "Landeswährung:", {10, 16}, {58, 10}},
        {102, "S_STR9", Ctl::Edit, "", {70, 14}, {24, 12}, "Kurzform Landeswährung"},
        {103, "SC_S_STR0", Ctl::FixedText, "Fremdwährung:", {10, 32}, {58, 10}},
        {104, "S_STR0", Ctl::Edit, "", {70, 30}, {24, 12}, "Kurzform Fremdwährung"},
        {105, "PSHWECHSEL", Ctl::Button, "BETÄTIGEN", {100, 30}, {86, 12}, "Rechnungsart wechseln"},
        {106, "SC_S_N0", Ctl::FixedText, "Kurs:", {10, 48}, {58, 10}},
        {107, "S_N0", Ctl::Edit, "", {70, 46}, {74, 12}, "Fremdkurs (Umrechnungsfaktor)"},
        {110, "GROUPBOX2", Ctl::GroupBox, " Aktuelle Nummernkreise    ", {200, 2}, {196, 52}},
        {111, "SC_S_STR1", Ctl::FixedText, "Rechnungsnummer:", {206, 16}, {76, 10}},
        {112, "S_STR1", Ctl::Edit, "", {284, 14}, {56, 12}, {}, kReadOnly},
        {113, "PSHRECHNO", Ctl::Button, "?:", {344, 14}, {16, 12}, "Aktuelle Rechnungsnummer"},
        {114, "SC_S_LIEFER", Ctl::FixedText, "Lieferscheinnummer:", {206, 32}, {76, 10}},
        {115, "S_LIEFER", Ctl::Edit, "", {284, 30}, {56, 12}, {}, kReadOnly},
        {116, "PSHLIEFER", Ctl::Button, "?:", {344, 30}, {16, 12}, "Aktuelle Lieferscheinnummer"},
        {120, "GROUPBOX3", Ctl::GroupBox, " Vorgaben", {4, 78}, {190, 90}},
        {121, "SC_S_N3", Ctl::FixedText, "Vorgabe MWST: ", {10, 92}, {68, 10}},
        {122, "S_N3", Ctl::Edit, "", {80, 90}, {50, 12}, "MWST für die Vorgabe", kReadOnly},
        {123, "PSHMWST", Ctl::Button, "?:", {134, 90}, {16, 12}, "Vorgabe MWST"},
        {124, "SC_S_STR7", Ctl::FixedText, "Vorgabe Einheit: ", {10, 108}, {68, 10}},
        {125, "S_STR7", Ctl::Edit, "", {80, 106}, {50, 12}, {}, kReadOnly},
        {126, "PSHEINHEIT", Ctl::Button, "?:", {134, 106}, {16, 12}, "Vorgabe Einheit"},
        {127, "SC_S_P_RAB", Ctl::FixedText, "Vorgabe Aufschlag: ", {10, 124}, {68, 10}},
        {128, "S_P_RAB", Ctl::Edit, "", {80, 122}, {50, 12}, "Vorgabewert für Aufschlag auf EK:"},
        {129, "SC_PROZENT", Ctl::FixedText, "%", {134, 124}, {10, 10}},
        {130, "PSHWARNUNG", Ctl::Button, "Berechnungswarnung", {10, 142}, {96, 14},
         "Warnmeldungen bei der Berechnung im Artikelbereich"},
        {140, "GROUPBOX4", Ctl::GroupBox, " EVENT", {200, 58}, {196, 32}},
        {141, "SC_S_N14", Ctl::FixedText, "Angebotslebensdauer: ", {206, 72}, {84, 10}},
        {142, "S_N14", Ctl::Edit, "", {292, 70}, {30, 12},
         "Anzahl der Tage für den Löschvorgang bei ABGELAUFENEN Aufträgen."},
        {143, "SC_TAGE", Ctl::FixedText, "Tage", {326, 72}, {30, 10}},
        {150, "GROUPBOX5", Ctl::GroupBox, "Mahnungseinstellungen ", {200, 94}, {196, 74}},
        {151, "S_L1", Ctl::CheckBox, "autom. Mahndurchlauf ein", {206, 106}, {150, 12},
         "Mahnsuche beim Programmstart ( Auto-Mahnwesen  EIN / AUS )."},
        {152, "S_L2", Ctl::CheckBox, "nur Werktage", {206, 120}, {150, 12}, "Keine Sam.-Sonntage und allgem. Feiertage"},
        {153, "S_N10", Ctl::Edit, "", {206, 136}, {30, 12}, "Startdatum bestimmen (Tagesdatum minus Tage )."},
        {154, "SC_S_N10", Ctl::FixedText, "minus -Tage", {240, 138}, {60, 10}},
        {155, "PSHMAHNSTART", Ctl::Button, "Mahnlauf starten", {206, 152}, {90, 13}, "Mahnlauf manuell starten"},
    }};
    return s;
}

// The sections repeat every 50 units, at 4, 54, 104 and 154, with ids that rise by ten, so the
// same control has the same last digit in each. The last editor ends at 180 + 22 = 202 on a page
// 204 high, which leaves no room for a fifth section unless the page grows. The folders are
// read-only, since DATEIPFAD has to check a path before it is stored. The template editors are
// custom controls made by the factory at the end of their row; TABPFAD_PDF finds them by name and
// as PdfNameEditor, so each factory must supply that type.
const FormSpec& TABPFAD_PDF_VO::spec()
{
    // One section per document kind: heading and open-at-once box, folder, file-name template.
    static const FormSpec s{"TABPFAD_PDF", "DataWindow Caption", {0, 0}, {400, 204}, {"MS Shell Dlg", 8}, {
        {100, "SC_ANGEBOT", Ctl::FixedText, "    PDF - Angebot", {4, 4}, {110, 11}, {}, kStyleNone, kHeading},
        {101, "S_PDFARUF", Ctl::CheckBox, "PDF-Datei sofort aufrufen", {230, 4}, {130, 11}},
        {102, "SC_APFAD", Ctl::FixedText, "Dateipfad", {10, 18}, {40, 10}},
        {103, "S_PDFAPFAD", Ctl::Edit, "", {52, 16}, {290, 12}, {}, kReadOnly},
        {104, "PSHPDFANGEBOTSPFAD", Ctl::Button, ":", {346, 16}, {14, 12}, kFolderTip},
        {105, "SC_ANAM", Ctl::FixedText, "Dateiname", {10, 32}, {40, 10}},
        {106, "MLEPDFANGEBOTSNAMEN", Ctl::Custom, "", {52, 30}, {290, 22}, kTemplateTip, kStyleNone, {},
         makeControl<MLEPDFANGEBTNAME>},
        {107, "SC_APDF", Ctl::FixedText, ".PDF", {346, 32}, {20, 10}},

        {110, "SC_BESTAETIGUNG", Ctl::FixedText, "    PDF - Bestätig.", {4, 54}, {110, 11}, {}, kStyleNone, kHeading},
        {111, "S_PDFBRUF", Ctl::CheckBox, "PDF-Datei sofort aufrufen", {230, 54}, {130, 11}},
        {112, "SC_BPFAD", Ctl::FixedText, "Dateipfad", {10, 68}, {40, 10}},
        {113, "S_PDFBPFAD", Ctl::Edit, "", {52, 66}, {290, 12}, {}, kReadOnly},
        {114, "PSHPDFBESTAETIGUNGSPFAD", Ctl::Button, ":", {346, 66}, {14, 12}, kFolderTip},
        {115, "SC_BNAM", Ctl::FixedText, "Dateiname", {10, 82}, {40, 10}},
        {116, "MLEPDFBESTAETIGUNGSNAMEN", Ctl::Custom, "", {52, 80}, {290, 22}, kTemplateTip, kStyleNone, {},
         makeControl<MLEPDFBESTAETINAME>},
        {117, "SC_BPDF", Ctl::FixedText, ".PDF", {346, 82}, {20, 10}},

        {120, "SC_LIEFERSCHEIN", Ctl::FixedText, "    PDF - Liefersch.", {4, 104}, {110, 11}, {}, kStyleNone, kHeading},
        {121, "S_PDFLRUF", Ctl::CheckBox, "PDF-Datei sofort aufrufen", {230, 104}, {130, 11}},
        {122, "SC_LPFAD", Ctl::FixedText, "Dateipfad", {10, 118}, {40, 10}},
        {123, "S_PDFLPFAD", Ctl::Edit, "", {52, 116}, {290, 12}, {}, kReadOnly},
        {124, "PSHPDFLIEFERSCHEINPFAD", Ctl::Button, ":", {346, 116}, {14, 12}, kFolderTip},
        {125, "SC_LNAM", Ctl::FixedText, "Dateiname", {10, 132}, {40, 10}},
        {126, "MLEPDFLIEFERSCHEINNAMEN", Ctl::Custom, "", {52, 130}, {290, 22}, kTemplateTip, kStyleNone, {},
         makeControl<MLEPDFLIEFERNAME>},
        {127, "SC_LPDF", Ctl::FixedText, ".PDF", {346, 132}, {20, 10}},

        {130, "SC_ZEZEDAZO", Ctl::FixedText, "    PDF - Rechnung", {4, 154}, {110, 11}, {}, kStyleNone, kHeading},
        {131, "S_PDFRRUF", Ctl::CheckBox, "PDF-Datei sofort aufrufen", {230, 154}, {130, 11}},
        {132, "SC_RPFAD", Ctl::FixedText, "Dateipfad", {10, 168}, {40, 10}},
        {133, "S_PDFRPFAD", Ctl::Edit, "", {52, 166}, {290, 12}, {}, kReadOnly},
        {134, "PSHPDFZEZEDAZOSPFAD", Ctl::Button, ":", {346, 166}, {14, 12}, kFolderTip},
        {135, "SC_RNAM", Ctl::FixedText, "Dateiname", {10, 182}, {40, 10}},
        {136, "MLEPDFZEZEDAZOSNAMEN", Ctl::Custom, "", {52, 180}, {290, 22}, kTemplateTip, kStyleNone, {},
         makeControl<MLEPDFRECHNAME>},
        {137, "SC_RPDF", Ctl::FixedText, ".PDF", {346, 182}, {20, 10}},
    }};
    return s;
}

const FormSpec& TABSYSZEZEDAZOSTEXT_VO::spec()
{
    // This page has no class of its own, so its button is answered by the dialog, which opens the
    // order-confirmation template in a separate editor. Only S_SLANG2 is edited on the page
    // itself. The second group box has no title and merely frames the button.
    static const FormSpec s{"TABSYSZEZEDAZOSTEXT", "DataWindow Caption", {0, 0}, {400, 172}, {"MS Shell Dlg", 8}, {
        {100, "GROUPBOX1", Ctl::GroupBox, " Normaler Rechnungstext:  ", {4, 2}, {250, 120}},
        {101, "S_SLANG2", Ctl::MultiLineEdit, "", {10, 16}, {238, 100}},
        {102, "GROUPBOX2", Ctl::GroupBox, "", {260, 2}, {136, 40}},
        {103, "PSHBESTAETIGUNG", Ctl::Button, "Bestätigungstext bearbeiten", {266, 16}, {124, 14},
         "Bestätigungstext für Auftragsbestätigung bearbeiten."},
    }};
    return s;
}

const FormSpec& TABSYSFIRMA_VO::spec()
{
    // The dialog's constructor looks up S_TELE, S_FAX and S_MOBIL by name to narrow their input,
    // so these three must stay FieldEdit controls under these names. Postcode and town share a row
    // and close flush with the lines above: 102 + 152 and 54 + 200 are both 254. Nine rows, 16
    // units apart, run from 16 to 144; the last one ends at 156, inside the box that ends at 166.
    static const FormSpec s{"TABSYSFIRMA", "DataWindow Caption", {0, 0}, {400, 172}, {"MS Shell Dlg", 8}, {
        {100, "GROUPBOX1", Ctl::GroupBox, "Meine Firmendaten", {4, 2}, {392, 164}},
        {101, "SC_S_ANREDE", Ctl::FixedText, "Anrede:", {10, 18}, {42, 10}},
        {102, "S_ANREDE", Ctl::Edit, "", {54, 16}, {120, 12}},
        {103, "SC_S_VORNAME", Ctl::FixedText, "Vorname:", {182, 18}, {40, 10}},
        {104, "S_VORNAME", Ctl::Edit, "", {224, 16}, {164, 12}},
        {105, "SC_S_NAME", Ctl::FixedText, "Name:", {10, 34}, {42, 10}},
        {106, "S_NAME", Ctl::Edit, "", {54, 32}, {200, 12}},
        {107, "SC_S_NAME2", Ctl::FixedText, "Name2:", {10, 50}, {42, 10}},
        {108, "S_NAME2", Ctl::Edit, "", {54, 48}, {200, 12}},
        {109, "SC_S_STRASSE", Ctl::FixedText, "Strasse:", {10, 66}, {42, 10}},
        {110, "S_STRASSE", Ctl::Edit, "", {54, 64}, {200, 12}},
        {111, "SC_S_PLZ", Ctl::FixedText, "PLZ / ORT:", {10, 82}, {42, 10}},
        {112, "S_PLZ", Ctl::Edit, "", {54, 80}, {44, 12}},
        {113, "S_ORT", Ctl::Edit, "", {102, 80}, {152, 12}},
        {114, "SC_S_EMAIL", Ctl::FixedText, "E-Mail:", {10, 98}, {42, 10}},
        {115, "S_EMAIL", Ctl::Edit, "", {54, 96}, {220, 12}},
        {116, "SC_S_TELE", Ctl::FixedText, "Telefon:", {10, 114}, {42, 10}},
        {117, "S_TELE", Ctl::Edit, "", {54, 112}, {140, 12}},
        {118, "SC_S_FAX", Ctl::FixedText, "Fax:", {10, 130}, {42, 10}},
        {119, "S_FAX", Ctl::Edit, "", {54, 128}, {140, 12}},
        {120, "SC_S_MOBIL", Ctl::FixedText, "Mobil:", {10, 146}, {42, 10}},
        {121, "S_MOBIL", Ctl::Edit, "", {54, 144}, {140, 12}},
    }};
    return s;
}
