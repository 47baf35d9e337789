/*
 * Lays out the template-kind form: a description, a group of five radio buttons and the two
 * closing buttons. The derived dialog finds the controls by the names given here, and fills,
 * enables and ticks them itself.
 */
#include "print/dlgdruckvorlage_vo.h"

#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGDRUCKVORLAGE_VO::spec()
{
    // One table serves all instances. TXTBEZEICH starts empty and wraps, since the dialog puts the
    // definition's description there. The radio buttons lie inside the group box, which runs from
    // 59 to 142 down the form; the last ends at 136.
    static const FormSpec s{"dlgDruckvorlage_VO", "Druckvolage", {0, 0}, {168, 169}, {"MS Shell Dlg", 8}, {
        {108, "FIXEDTEXT1", Ctl::FixedText, "Zuordnung zum Vorlagedruck.", {6, 2}, {113, 12}},
        {109, "FIXEDTEXT2", Ctl::FixedText, "Reportbezeichnung:", {6, 17}, {76, 13}},
        {110, "TXTBEZEICH", Ctl::FixedText, "", {5, 28}, {156, 25}, {}, kWordWrap, {"Microsoft Sans Serif", 8, true}},
        {105, "RADIOBUTTONGROUP1", Ctl::GroupBox, "Vorlagedrucke", {28, 59}, {90, 83}},
        {104, "RDB_KEINE_VORLAGE", Ctl::RadioButton, "Keine Vorlage", {36, 72}, {66, 11}},
        {100, "RDB_ANGEBOT", Ctl::RadioButton, "Angebote", {36, 86}, {62, 11}},
        {101, "RDB_ZEZEDAZO", Ctl::RadioButton, "Rechnungen", {36, 99}, {64, 11}},
        {102, "RDB_LIEFERSCHEIN", Ctl::RadioButton, "Lieferscheine", {36, 111}, {64, 11}},
        {103, "RDB_BESTAETIGUNG", Ctl::RadioButton, "Bestätigungen", {36, 124}, {68, 12}},
        {107, "PSHABBRUCH", Ctl::Button, "Abbruch", {2, 150}, {54, 12}},
        {106, "PSHOK", Ctl::Button, "OK", {110, 150}, {54, 13}},
    }};
    return s;
}

DLGDRUCKVORLAGE_VO::DLGDRUCKVORLAGE_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
}
