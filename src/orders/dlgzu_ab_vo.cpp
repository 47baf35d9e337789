/*
 * Lays out the surcharge and discount form and colours its sign field. spec() supplies the control
 * table, the constructor passes it to ModalDialog, and the behaviour is added by the derived
 * dialog.
 */
#include "orders/dlgzu_ab_vo.h"

#include "shell/form_colors.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGZU_AB_VO::spec()
{
    // One table serves all instances and is built on the first call. The group box frames both
    // radio buttons: it spans y 5 to 44, and they lie between 16 and 40, so moving one means
    // checking the frame.
    static const FormSpec s{"dlgZu_Ab_VO", " Auf-Abschlag", {0, 0}, {204, 101}, {"MS Sans Serif", 8}, {
        {101, "RDBRABATT", Ctl::RadioButton, "Nur Rabattpositionen berücksichtigen.", {30, 16}, {138, 11},
         "Alle Positionen die keinen Haken haben werden berücksichtigt."},
        {102, "RDBALLE", Ctl::RadioButton, "Alle Poitionen berücksichtigen", {30, 29}, {136, 11},
         "Bei allen Positionen erfolgt eine Neuberechnung. "},
        {103, "PSHPLUS", Ctl::Button, "( + )", {26, 54}, {21, 12}, "Prozent hinzu"},
        {104, "PSHMINUS", Ctl::Button, "( - )", {50, 54}, {20, 12}, "Prozente abziehen"},
        {105, "SLEVORZ", Ctl::Edit, "", {76, 54}, {13, 12}, {}, kReadOnly},
        {106, "SLEPROZ", Ctl::Edit, "", {90, 54}, {30, 12}, "Prozentzahl"},
        {107, "PSHABBRUCH", Ctl::Button, "Abbruch", {135, 77}, {57, 14}, "Dialog ohne Neuberechnung verlassen "},
        {108, "FIXEDTEXT1", Ctl::FixedText, "% ", {122, 54}, {14, 13}},
        {109, "PSHOK", Ctl::Button, "Berechne/Ende", {15, 77}, {62, 14}, "Rechne Positionen durch und verlasse Dialog."},
        {100, "RADIOBUTTONGROUP1", Ctl::GroupBox, "", {23, 5}, {163, 39}},
    }};
    return s;
}

DLGZU_AB_VO::DLGZU_AB_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    // The sign field is read-only and is set through the "( + )" and "( - )" buttons; red on white
    // makes the chosen direction stand out.
    auto* sign = control<QWidget>(QStringLiteral("SLEVORZ"));
    FormColors::setBackground(sign, Qt::white);
    FormColors::setText(sign, Qt::red);
}
