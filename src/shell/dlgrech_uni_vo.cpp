/*
 * Describes the print-options form as a static table and adjusts the controls that need more than
 * their row. Every control is found by name, so neither the numbers nor the order of the rows
 * matter to DLGRECH_UNI. The base gets the table first, and only then can the constructor look
 * controls up.
 */
#include "shell/dlgrech_uni_vo.h"

#include "util/kiv.h"

#include <QGroupBox>

using namespace platform::gui;

const FormSpec& DLGRECH_UNI_VO::spec()
{
    // The row order is not the order of the stored options: CHKUMRECH is the fifth check box here
    // but the seventh option in kBoxes. The title given here is a placeholder that DLGRECH_UNI
    // replaces with the caption of the kind. Check-box rows carry a hint text after their size;
    // rows without one put {} there when a style such as kReadOnly or kNoCommand follows.
    static const FormSpec s{"dlgRuri_Uni_VO", "Dialog Caption", {0, 0}, {153, 242}, {"MS Shell Dlg", 8}, {
        {102, "CHKLOGO", Ctl::CheckBox, "mit  kleinen Logo im Kopfteil", {24, 8}, {124, 11},
         "Kleines Logo im linken Kopfbereich anzeigen. "},
        {103, "CHKPREISE", Ctl::CheckBox, "mit Einzelpreise", {24, 24}, {124, 11}, "Einzelpreise werden angezeigt."},
        {104, "CHKKOPF", Ctl::CheckBox, "mit Kopfteil", {24, 36}, {124, 12}, "Normaler Kopfteil wird anzeigen.  "},
        {105, "CHKFUSS", Ctl::CheckBox, "mit Fußteil", {24, 51}, {124, 11}, "Normaler Fußteil wird angezeigt."},
        {106, "CHKUMRECH", Ctl::CheckBox, "Umrechnung anzeigen", {24, 64}, {124, 11}, "Umrechnung anzeigen. "},
        {110, "GROUPBOX1", Ctl::GroupBox, "", {0, 74}, {152, 5}},
        {107, "CHKMITBILD", Ctl::CheckBox, "mit Bild anzeigen", {24, 84}, {124, 11}, "Bild anzeigen lassen."},
        {108, "CHKMITPOSNR", Ctl::CheckBox, "mit Positionsnummer ", {24, 98}, {124, 11},
         "Positionsnummer anzeigen lassen. "},
        {109, "GROUPBOX3", Ctl::GroupBox, "", {1, 110}, {152, 5}},
        {111, "CHKGRKOPF", Ctl::CheckBox, "nur mit Gr. Logo im Kopfteil", {24, 124}, {124, 11},
         "Der Kopfteil wird mit diesem Logo kompl. überschrieben."},
        {112, "CHKGRFUSS", Ctl::CheckBox, "nur mit Logo im Fußteil", {24, 137}, {124, 11},
         "Der Fußteil wird mit diesem LOGO kompl. überschrieben."},
        {114, "GROUPBOX2", Ctl::GroupBox, "", {1, 151}, {147, 6}},
        {115, "SLEREPWAHL", Ctl::Edit, "", {6, 158}, {74, 13}, {}, kReadOnly},
        {113, "PSHREPWAHL", Ctl::Button, "Reportwahl", {86, 159}, {60, 12}, {}, kNoCommand},
        {119, "RADIOBUTTONGROUP1", Ctl::GroupBox, "", {10, 174}, {137, 43}},
        {118, "RDBDRUCKEN", Ctl::RadioButton, "Drucken ", {26, 180}, {80, 12}},
        {116, "RDBVORSCHAU", Ctl::RadioButton, "Druckvorschau", {26, 192}, {80, 11}},
        {117, "RDBPDF", Ctl::RadioButton, "PDF-Datei", {26, 203}, {51, 11}},
        {101, "PSHABBRUCH", Ctl::Button, "Abbruch", {6, 222}, {74, 13}},
        {100, "PSHOK", Ctl::Button, "OK", {86, 222}, {60, 13}},
    }};
    return s;
}

DLGRECH_UNI_VO::DLGRECH_UNI_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    // The three low group boxes are separator lines.
    for (const char* line : {"GROUPBOX1", "GROUPBOX2", "GROUPBOX3"})
        control<QGroupBox>(QString::fromLatin1(line))->setFlat(true);
    // The report name is for display only: the row is read-only, and disabling it also keeps the
    // field out of the tab order. DLGRECH_UNI fills it for dunning letters alone.
    control<QWidget>(QStringLiteral("SLEREPWAHL"))->setEnabled(false);
}
