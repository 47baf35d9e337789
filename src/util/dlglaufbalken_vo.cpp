/*
 * Lays out the progress dialog in a static table and finds its controls by name. The read-only
 * edit takes no input; it serves as the frame for the bar.
 */
#include "util/dlglaufbalken_vo.h"

#include "util/zzz_icon.h"

using namespace platform::gui;

const FormSpec& dlgLaufbalken_vo::spec()
{
    static const FormSpec s{"dlgLaufbalken_vo", "Laufbalken (nicht-modal)", {92, 125}, {263, 76}, {"MS Shell Dlg", 8}, {
        {100, "TXTANZEIGE", Ctl::FixedText, "Fixed Text", {12, 9}, {236, 12}},
        {101, "SLEANZEIGE", Ctl::Edit, "", {12, 25}, {236, 12}, {}, kReadOnly},
        {102, "pshCancel", Ctl::Button, "&Abbruch", {103, 51}, {53, 14}}}};
    return s;
}

// The base is modeless, so the loop that drives the dialog can go on while it is shown.
dlgLaufbalken_vo::dlgLaufbalken_vo(QWidget* owner)
    : ModelessDialog(spec(), owner)
    , oDCTXTANZEIGE(control<QLabel>("TXTANZEIGE"))
    , oDCSLEANZEIGE(control<FieldEdit>("SLEANZEIGE"))
    , oDCpshCancel(control<QPushButton>("pshCancel"))
{
    setWindowIcon(ZZZ_ICON());
}
