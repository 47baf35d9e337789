/*
 * Describes the form of the password change, with the current password, the new one twice and two
 * buttons, and hands it to UserEntryDialog.
 */
#include "admin/ddlguseraender_vo.h"

using namespace platform::gui;

const FormSpec& DDLGUSERAENDER_VO::spec()
{
    // The control names are also the keys by which DDLGUSERAENDER binds its commands, so renaming
    // PSHOK or PSHABBRUCH here needs the same change there.
    static const FormSpec s{"dDlgUserAender_VO", "Passwort ändern", {0, 0}, {196, 86}, {"MS Shell Dlg", 8}, {
        {100, "FIXEDTEXT1", Ctl::FixedText, "Aktuelles Kennwort:", {6, 8}, {80, 12}},
        {101, "SLEPWALT", Ctl::Edit, "", {90, 6}, {98, 12}, "Passworteingabe maximal 10 Zeichen"},
        {102, "FIXEDTEXT2", Ctl::FixedText, "Neues Kennwort:", {6, 26}, {80, 12}},
        {103, "SLEPW", Ctl::Edit, "", {90, 24}, {98, 12}, "Passworteingabe maximal 10 Zeichen"},
        {104, "FIXEDTEXT3", Ctl::FixedText, "Kennwort wiederholen:", {6, 44}, {80, 12}},
        {105, "SLEPW1", Ctl::Edit, "", {90, 42}, {98, 12}, "Wiederholte Passworteingabe maximal 10 Zeichen"},
        {106, "PSHOK", Ctl::Button, "OK", {70, 64}, {56, 14}},
        {107, "PSHABBRUCH", Ctl::Button, "Abbruch", {132, 64}, {56, 14}},
    }};
    return s;
}

DDLGUSERAENDER_VO::DDLGUSERAENDER_VO(QWidget* owner)
    : UserEntryDialog(spec(), owner, true)
{
}
