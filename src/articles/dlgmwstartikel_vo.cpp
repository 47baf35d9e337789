/*
 * Describes the VAT exchange form as a table of controls and builds the dialog from it. The
 * control names are the link to DLGMWSTARTIKEL, which finds fields and binds commands by them, so
 * a name must change in both places.
 */
#include "articles/dlgmwstartikel_vo.h"

#include "util/kiv.h"

using namespace platform::gui;

namespace {

const FontSpec kBold{"MS Sans Serif", 8, true};

} // namespace

const FormSpec& DLGMWSTARTIKEL_VO::spec()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Both rate fields are read-only because their text comes from the pick buttons.
    static const FormSpec s{"dlgMWSTArtikel_VO", " MwSt - Änderung in der Artikeldatenbank ", {0, 0}, {215, 93},
                            {"MS Shell Dlg", 8}, {
        {109, "GROUPBOX1", Ctl::GroupBox, " MwSt - Bearbeitung: ", {4, 4}, {207, 62}},
        {107, "FIXEDTEXT1", Ctl::FixedText, "MwSt -Alt:", {10, 20}, {54, 12}, {}, kStyleNone, kBold},
        {105, "SLEALT", Ctl::Edit, "", {66, 19}, {44, 12}, "MwSt  die ersetzt werden soll.", kReadOnly},
        {100, "PSHALT", Ctl::Button, "?:", {112, 19}, {14, 12}, "MwSt - Auswahl aufrufen."},
        {108, "FIXEDTEXT2", Ctl::FixedText, "MwSt - Neu:", {10, 40}, {54, 12}, {}, kStyleNone, kBold},
        {106, "SLENEU", Ctl::Edit, "", {66, 39}, {44, 12}, "Neue MwSt", kReadOnly},
        {101, "PSHNEU", Ctl::Button, "?:", {112, 39}, {14, 12}, "MwSt - Auswahl aufrufen."},
        {102, "PSHAUSTAUSCH", Ctl::Button, "Austausch", {134, 18}, {70, 14}, "Austausch der MwSt - ALT / NEU durchführen."},
        {103, "PSHLISTE", Ctl::Button, "MwSt - Liste", {134, 38}, {70, 14}, "MwSt - Gesamtliste zum Überarbeiten aufrufen."},
        {110, "PSHHILFE", Ctl::Button, "?", {130, 74}, {18, 14}, "Hilfe", kStyleNone, {"Microsoft Sans Serif", 8, true}},
        {104, "PSHABBRUCH", Ctl::Button, "Schließen", {152, 74}, {59, 14}, "Fenster schlißen"},
    }};
    return s;
}

// No table is passed to the base class; the exchange reaches the articles through its own bulk
// run.
DLGMWSTARTIKEL_VO::DLGMWSTARTIKEL_VO(QWidget* owner)
    : DataDialog(spec(), owner, nullptr)
{
    setWindowIcon(Kiv());
}
