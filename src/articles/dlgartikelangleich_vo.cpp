/*
 * Describes the price change dialog as a table of controls and passes it to DataDialog. The names
 * in the table are the link to the derived class, which looks up its controls and binds its
 * commands by them; a name changed here has to be changed there too. The behaviour lies in the
 * derived class.
 */
#include "articles/dlgartikelangleich_vo.h"

#include "util/kiv.h"

using namespace platform::gui;

namespace {

// Copied into the table when spec() is first called, so spec() should not be called while static
// objects of other files are being constructed, as their order is not fixed.
const FontSpec kBold{"MS Sans Serif", 8, true};

} // namespace

const FormSpec& DLGARTIKELANGLEICH_VO::spec()
{
    // Built on the first call and then shared by all dialogs of this kind. The ids 100 to 121 are
    // each used once, though not in list order, so a new control needs another one. The right
    // edges of the wide boxes and of the outer buttons meet at 326 (6 + 320, 248 + 78, 268 + 58),
    // which leaves a margin of 6 in the width of 332. The captions of PSHTEILAUSWAHL and PSHMULDIF
    // are replaced by the derived constructor.
    static const FormSpec s{"dlgArtikelAngleich_VO", " Preisangleich ", {0, 0}, {332, 199}, {"MS Shell Dlg", 8}, {
        {100, "PSHTEILAUSWAHL", Ctl::Button, "Teilauswahl:", {248, 9}, {78, 14}, "Wechselschalter Teilauswahl /Vollauswahl"},
        {113, "GROUPBOX1", Ctl::GroupBox, " Artikel - Teilauswahl:   ", {6, 4}, {236, 76}},
        {116, "FIXEDTEXT1", Ctl::FixedText, "Artikel-Nr. von:", {14, 19}, {62, 12}},
        {101, "SLEVON", Ctl::Edit, "", {80, 18}, {80, 12}, "Artikel von Auftragsnummer ...."},
        {117, "FIXEDTEXT2", Ctl::FixedText, "Artikel-Nr. bis:", {14, 35}, {62, 12}},
        {102, "SLEBIS", Ctl::Edit, "", {80, 34}, {80, 12}, "Artikelnummer bis ......"},
        {103, "PSHAUSWAHL", Ctl::Button, "Auswahlanzeige:", {166, 18}, {70, 13}, "Artikel zur Kontrolle anzeigen lassen."},
        {104, "CHKTEILOHNERABATT", Ctl::CheckBox, "ohne Rabattartikel", {14, 57}, {140, 12},
         "Artikel die Rabatt beinhalten werden nicht berücksichtigt."},
        {114, "GROUPBOX2", Ctl::GroupBox, " Artikel - Vollauswahl: ", {6, 84}, {320, 42}},
        {105, "RDBPOSALLE", Ctl::RadioButton, "Alle Positionen einschl. Rabattpositionen", {14, 97}, {300, 11},
         "Alle Positionen bearbeiten."},
        {106, "RDBPOSOHNE", Ctl::RadioButton, "Alle Positionen ohne Rabattpositionen", {14, 110}, {300, 11},
         "Alle Positionen bearbeiten.  Rabattpositionen werden jedoch nicht berücksichtigt. "},
        {115, "GROUPBOX3", Ctl::GroupBox, " Artikelpreis - Berechnung: ", {6, 130}, {320, 40}},
        {118, "SC_S_N0", Ctl::FixedText, "Artikelpreis", {14, 147}, {54, 12}, {}, kStyleNone, kBold},
        {107, "PSHMULDIF", Ctl::Button, "BETÄTIGEN", {70, 145}, {62, 14}, "Rechnungsart wechseln"},
        {120, "SC_S_N2", Ctl::FixedText, "mit", {136, 147}, {16, 12}, {}, kStyleNone, kBold},
        {108, "SLEKURS", Ctl::Edit, "", {154, 146}, {72, 12}, "Umrechnungsfaktor ( EURO = dividieren  mit 1,955830 )"},
        {119, "SC_S_N1", Ctl::FixedText, " = ", {228, 147}, {14, 12}, {}, kStyleNone, kBold},
        {109, "PSHRECHNE", Ctl::Button, "Berechnen", {244, 145}, {74, 14}, "Berechnung durchführen."},
        {121, "GROUPBOX4", Ctl::GroupBox, "", {6, 174}, {320, 2}},
        {110, "PSHAUSWAHL1", Ctl::Button, "Kontrollanzeige", {6, 180}, {80, 14}, "Artikel zur Kontrolle anzeigen lassen."},
        {112, "PSHHILFE", Ctl::Button, "?", {246, 180}, {18, 14}, {}, kStyleNone, {"MS Sans Serif", 10, true}},
        {111, "PSHABBRUCH", Ctl::Button, "Schließen", {268, 180}, {58, 14}},
    }};
    return s;
}

DLGARTIKELANGLEICH_VO::DLGARTIKELANGLEICH_VO(QWidget* owner)
    : DataDialog(spec(), owner, nullptr)
{
    // The controls exist by now, as the derived constructor reaches them by name right after this
    // one.
    setWindowIcon(Kiv());
}
