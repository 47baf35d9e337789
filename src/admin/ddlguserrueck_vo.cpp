/*
 * Describes the form of the password reset, two password edits and two buttons, and hands it to
 * UserEntryDialog.
 */
#include "admin/ddlguserrueck_vo.h"

using namespace platform::gui;

const FormSpec& DDLGUSERRUECK_VO::spec()
{
    // The header's accessors and DDLGUSERRUECK's command binding refer to the controls by these
    // names, so they have to stay in step.
    static const FormSpec s{"dDlgUserRueck_VO", "Passwort ändern", {0, 0}, {206, 68}, {"MS Shell Dlg", 8}, {
        {100, "FIXEDTEXT1", Ctl::FixedText, "Neues Kennwort:", {6, 8}, {88, 12}},
        {101, "SLEPW", Ctl::Edit, "", {98, 6}, {100, 12}, "Passworteingabe maximal 10 Zeichen"},
        {102, "FIXEDTEXT2", Ctl::FixedText, "Kennwort wiederholen:", {6, 26}, {88, 12}},
        {103, "SLEPW1", Ctl::Edit, "", {98, 24}, {100, 12}, "Wiederholte Passworteingabe maximal 10 Zeichen"},
        {104, "PSHOK", Ctl::Button, "OK", {80, 46}, {56, 14}},
        {105, "PSHABBRUCH", Ctl::Button, "Abbruch", {142, 46}, {56, 14}},
    }};
    return s;
}

DDLGUSERRUECK_VO::DDLGUSERRUECK_VO(QWidget* owner)
    : UserEntryDialog(spec(), owner, true)
{
}
