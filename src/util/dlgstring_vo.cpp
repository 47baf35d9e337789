/*
 * Lays out the text input in a static table and gathers its five edit fields into one array, so
 * that a field can be picked by index. The fields overlap, which works because the derived dialog
 * hides them all and then shows the chosen one.
 */
#include "util/dlgstring_vo.h"

#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& dlgString_VO::spec()
{
    static const FormSpec s{"dlgString_VO", "Dialog Caption", {8, 23}, {198, 77}, {"MS Shell Dlg", 8}, {
        {100, "TXT", Ctl::FixedText, ":", {4, 22}, {70, 12}},
        {101, "TXTINFO", Ctl::FixedText, "", {4, 41}, {185, 12}},
        {102, "BESCHREIBUNG", Ctl::FixedText, "", {5, 1}, {171, 13}},
        {103, "SLE5", Ctl::Edit, "", {77, 22}, {32, 12}},
        {104, "SLE10", Ctl::Edit, "", {78, 22}, {47, 12}},
        {105, "SLE15", Ctl::Edit, "", {79, 22}, {65, 12}},
        {106, "SLE20", Ctl::Edit, "", {79, 22}, {84, 12}},
        {107, "SLE25", Ctl::Edit, "", {78, 22}, {106, 12}},
        {108, "pshOK", Ctl::Button, "&OK", {132, 62}, {54, 12}},
        {109, "pshAbbruch", Ctl::Button, "&ABBRUCH", {15, 63}, {53, 12}}}};
    return s;
}

// The array has to run from SLE5 to SLE25, since the derived dialog matches its lengths to it by
// position.
dlgString_VO::dlgString_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
    , oDCTXT(control<QLabel>("TXT"))
    , oDCTXTINFO(control<QLabel>("TXTINFO"))
    , oDCBESCHREIBUNG(control<QLabel>("BESCHREIBUNG"))
    , oDCSLE{control<FieldEdit>("SLE5"), control<FieldEdit>("SLE10"), control<FieldEdit>("SLE15"),
             control<FieldEdit>("SLE20"), control<FieldEdit>("SLE25")}
    , oDCpshOK(control<QPushButton>("pshOK"))
    , oDCpshAbbruch(control<QPushButton>("pshAbbruch"))
{
    setWindowIcon(Kiv());
    for (FieldEdit* edit : oDCSLE) {
        // Changing a copy of the field's own palette keeps its other colours; Base is the
        // background behind the text.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, Qt::yellow);
        edit->setPalette(palette);
    }
}
