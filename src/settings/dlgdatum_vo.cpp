/*
 * Describes the date check as a static form table and passes it to ModalDialog. SLEDATUM has no
 * text here because DLGDATUM fills in the current date and finds the label by that name.
 */
#include "settings/dlgdatum_vo.h"

#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGDATUM_VO::spec()
{
    // The window title is empty too; DLGDATUM sets it from the global title.
    static const FormSpec s{"DLGDATUM_VO", "", {0, 0}, {180, 82}, {"MS Shell Dlg", 8}, {
        {100, "SLEDATUM", Ctl::FixedText, "", {40, 6}, {100, 18}, {}, kOpaque | kBorder, {"MS Sans Serif", 12, true}},
        {101, "FIXEDTEXT1", Ctl::FixedText, "Stimmt Ihr Rechnerdatum?", {10, 30}, {160, 18}, {}, kStyleNone,
         {"MS Sans Serif", 14, false}},
        {102, "PSHOK", Ctl::Button, "Stimmt", {22, 60}, {62, 14}},
        {103, "PSHABBRUCH", Ctl::Button, "Stimmt nicht", {96, 60}, {62, 14}},
    }};
    return s;
}

DLGDATUM_VO::DLGDATUM_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
}
