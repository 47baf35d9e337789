/*
 * Describes the form for a new user, with a name and a password entered twice, and hands it to
 * UserEntryDialog.
 */
#include "admin/ddlguserneu_vo.h"

#include "admin/name_edit.h"

using namespace platform::gui;

const FormSpec& DDLGUSERNEU_VO::spec()
{
    // SLEUSER is the one custom control, made by the NameEdit factory; the names in this table are
    // the ones the header's accessors pass to text() and setText().
    static const FormSpec s{"dDlgUserNeu_VO", "Neuer Benutzer", {0, 0}, {206, 86}, {"MS Shell Dlg", 8}, {
        {100, "FIXEDTEXT1", Ctl::FixedText, "Name/User:", {6, 8}, {88, 12}},
        {101, "SLEUSER", Ctl::Custom, "", {98, 6}, {100, 12}, "Name maximal  10 Zeichen", kStyleNone, {}, makeControl<NameEdit>},
        {102, "FIXEDTEXT2", Ctl::FixedText, "Passwort:", {6, 26}, {88, 12}},
        {103, "SLEPW", Ctl::Edit, "", {98, 24}, {100, 12}, "Passworteingabe maximal 10 Zeichen"},
        {104, "FIXEDTEXT3", Ctl::FixedText, "Passwort wiederholen:", {6, 44}, {88, 12}},
        {105, "SLEPW1", Ctl::Edit, "", {98, 42}, {100, 12}, "Wiederholte Passworteingabe maximal 10 Zeichen"},
        {106, "PSHOK", Ctl::Button, "OK", {80, 64}, {56, 14}},
        {107, "PSHABBRUCH", Ctl::Button, "Abbruch", {142, 64}, {56, 14}},
    }};
    return s;
}

DDLGUSERNEU_VO::DDLGUSERNEU_VO(QWidget* owner)
    : UserEntryDialog(spec(), owner, false)
{
}
