/*
 * Describes the pick list form in a static table that is built on first use, and finds the
 * controls by the names given there.
 */
#include "util/dlgauswahl_vo.h"

using namespace platform::gui;

const FormSpec& dlgAuswahl_VO::spec()
{
    static const FormSpec s{"dlgAuswahl_VO", "Dialog Caption", {5, 16}, {157, 108}, {"MS Sans Serif", 8}, {
        {100, "pshOK", Ctl::Button, "&OK", {4, 87}, {40, 12}, "Auswahl bestätigen"},
        {101, "pshAbbruch", Ctl::Button, "&Abbruch", {114, 88}, {40, 12}, "Abbruch ohne Auswahl"},
        {102, "LSTAW1", Ctl::ListBox, "", {2, 4}, {154, 76}, {}, kSorted | kAlwaysVScroll | kBorder},
        {103, "LSTAW2", Ctl::ListBox, "", {8, 4}, {121, 76}, {}, kAlwaysVScroll | kBorder}}};
    return s;
}

// The base receives the table before the members are initialised, and each name looked up here has
// to match one in it.
dlgAuswahl_VO::dlgAuswahl_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
    , oDCpshOK(control<QPushButton>("pshOK"))
    , oDCpshAbbruch(control<QPushButton>("pshAbbruch"))
    , oDCLSTAW1(control<ListBox>("LSTAW1"))
    , oDCLSTAW2(control<ListBox>("LSTAW2"))
{
}
