/*
 * Describes the dunning choice form as data and hands it to ModalDialog, which the derived dialog
 * builds on. The button names are the keys under which DLGMAHNGRUNDAUSWAHL binds its handlers, so
 * a name changed here must be changed there too.
 */
#include "dunning/dlgmahngrudauswahl_vo.h"

#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGMAHNGRUDAUSWAHL_VO::spec()
{
    // Built once and shared, so the returned reference stays valid.
    static const FormSpec s{"dlgMahngrudauswahl_VO", "Mahnverwaltung", {0, 0}, {286, 88}, {"MS Shell Dlg", 8}, {
        {102, "GROUPBOX1", Ctl::GroupBox, "", {13, 6}, {260, 59}},
        {100, "PSHNEU", Ctl::Button, "Neue Mahnungen drucken oder bearbeiten", {20, 18}, {240, 12},
         "Neue Mahnungen noch drucken oder nachbearbeiten "},
        {101, "PSHINKASSO", Ctl::Button, "Inkassobearbeitung ( nicht bezahlte Rechnungen)", {20, 43}, {240, 12},
         "Inkassobearbeitung durchführen und Nachbearbeitung"},
        {103, "PSHABBRUCH", Ctl::Button, "Fenster schließen", {206, 74}, {67, 12}, "Beenden ohne Auswahl"},
    }};
    return s;
}

DLGMAHNGRUDAUSWAHL_VO::DLGMAHNGRUDAUSWAHL_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
}
