/*
 * Describes the warnings dialog as a static form table and passes it to ModalDialog. The control
 * names are the link to DLGBERECHNE_WARNUNG, which binds the two buttons and looks up the four
 * check boxes by them, so a name changed here must be changed there too.
 */
#include "settings/dlgberechne_warnung_vo.h"

#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGBERECHNE_WARNUNG_VO::spec()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The check boxes start at 26, 40, 54 and 68, a step of 14 for a height of 12; a
    // further row needs the same step.
    static const FormSpec s{"DLGBERECHNE_WARNUNG_VO", "Berechnungsmodule", {0, 0}, {200, 116}, {"MS Shell Dlg", 8}, {
        {100, "FIXEDTEXT1", Ctl::FixedText, "Warnmeldungen für die Berechnungen!", {8, 6}, {184, 14}, {}, kStyleNone,
         {"MS Sans Serif", 12, true}},
        {101, "CHKEINHEIT", Ctl::CheckBox, "Warnmeldung Einheiten", {20, 26}, {150, 12}, "Warnmeldung für fehlende Einheiten"},
        {102, "CHKPREISE", Ctl::CheckBox, "Warnmeldung Preise", {20, 40}, {150, 12}, "Warnmeldung für fehlende Preise"},
        {103, "CHKANZAHL", Ctl::CheckBox, "Warnmeldung Anzahl", {20, 54}, {150, 12}, "Warnmeldung für fehlende Anzahlen"},
        {104, "CHKMWST", Ctl::CheckBox, "Warnmeldung MwSt", {20, 68}, {150, 12}, "Warnmeldung für fehlende MwSt"},
        {105, "PSHOK", Ctl::Button, "OK", {64, 94}, {60, 14}, "Einstellungen Übernehmen und Fester schließen"},
        {106, "PSHABBRUCH", Ctl::Button, "Abbruch", {132, 94}, {60, 14}, "Fenster schließen Einstellungen NICHT übernehmen."},
    }};
    return s;
}

DLGBERECHNE_WARNUNG_VO::DLGBERECHNE_WARNUNG_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
}
