/*
 * Describes the column-layout dialog as a static table of controls and sets the icon and the bold
 * mode label. DLGBROWER_EDIT binds its handlers and finds its controls through the row names,
 * which are thus the contract between the two classes. The grid row is a custom control whose
 * factory makes a StandardGrid.
 */
#include "shell/dlgbrower_edit_vo.h"

#include "shell/standardgrid.h"
#include "util/kiv.h"

#include <QFont>
#include <QLabel>

using namespace platform::gui;

const FormSpec& DLGBROWER_EDIT_VO::spec()
{
    static const FormSpec s{"dlgBrower_EDIT_VO", "Anzeige der Spalten im Browser", {0, 0}, {296, 247}, {"MS Shell Dlg", 8}, {
        {100, "PSHOK", Ctl::Button, "OK", {232, 228}, {53, 12}},
        {101, "GRDBROWSER", Ctl::Custom, "", {4, 20}, {190, 185}, {}, kStyleNone, {}, makeControl<StandardGrid>},
        {102, "PSH1XRUNTER", Ctl::Button, "Verschiebe 1 X runter", {200, 36}, {84, 13}},
        {103, "PSH1XRAUF", Ctl::Button, "Verschiebe 1 X rauf", {200, 18}, {84, 12}},
        {104, "CHB_AKTUELLE_EINSTELLUNG", Ctl::CheckBox, "Verwende als Vorlage", {201, 193}, {87, 11}},
        {105, "PSHWECHSELMODUS", Ctl::Button, "Zum Allgemein-Modus wechseln", {4, 228}, {116, 13}},
        {106, "PSHSTANDARD", Ctl::Button, "Standardvorlage herstellen", {4, 210}, {116, 11}},
        {107, "FIXEDTEXT1", Ctl::FixedText, "Vorlagemodus:", {4, 3}, {56, 13}},
        {108, "TXTMODI", Ctl::FixedText, "", {64, 3}, {72, 13}, {}, kStyleNone, {"Microsoft Sans Serif", 8}},
    }};
    return s;
}

DLGBROWER_EDIT_VO::DLGBROWER_EDIT_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    // TXTMODI starts empty; the derived dialog writes the mode into it, and the bold font set here
    // applies to each later text.
    auto* mode = control<QLabel>(QStringLiteral("TXTMODI"));
    QFont font = mode->font();
    font.setBold(true);
    mode->setFont(font);
}
