/*
 * Lays out the form that asks for the first user's name and, twice, a password, and reads the
 * three texts. The constructor hides both passwords and limits their length. The getters go
 * through text(), which looks an edit up by its control name; there are no setters.
 */
#include "admin/ddlguserertst_vo.h"

#include "admin/name_edit.h"
#include "admin/user_records.h"
#include "util/kiv.h"

#include <QLineEdit>

using namespace platform::gui;

const FormSpec& DDLGUSERERTST_VO::spec()
{
    // SLEUSER comes from the NameEdit factory; text() fetches it as a QLineEdit like the two
    // password edits.
    static const FormSpec s{"dDlgUserErtst_VO", "Ersten Benutzer anlegen", {0, 0}, {196, 86}, {"MS Shell Dlg", 8}, {
        {100, "FIXEDTEXT1", Ctl::FixedText, "Benutzername:", {6, 8}, {80, 12}},
        {101, "SLEUSER", Ctl::Custom, "", {90, 6}, {98, 12}, "Name maximal  10 Zeichen", kStyleNone, {}, makeControl<NameEdit>},
        {102, "FIXEDTEXT2", Ctl::FixedText, "Passwort:", {6, 26}, {80, 12}},
        {103, "SLEPW", Ctl::Edit, "", {90, 24}, {98, 12}, "Passworteingabe maximal 64 Zeichen"},
        {104, "FIXEDTEXT3", Ctl::FixedText, "Passwort wiederholen:", {6, 44}, {80, 12}},
        {105, "SLEPW1", Ctl::Edit, "", {90, 42}, {98, 12}, "Wiederholte Passworteingabe maximal 64 Zeichen"},
        {106, "PSHOK", Ctl::Button, "OK", {70, 64}, {56, 14}},
        {107, "PSHABBRUCH", Ctl::Button, "Abbruch", {132, 64}, {56, 14}},
    }};
    return s;
}

DDLGUSERERTST_VO::DDLGUSERERTST_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    // Both edits get the same limit, since DDLGUSERERST::PSHOK compares them and a differing cut
    // would make equal input unequal.
    for (const char* name : {"SLEPW", "SLEPW1"}) {
        auto* password = control<QLineEdit>(QString::fromLatin1(name));
        password->setEchoMode(QLineEdit::Password);
        password->setMaxLength(kMaxPasswordLength);
    }
}

QString DDLGUSERERTST_VO::text(const char* edit) const
{
    return control<QLineEdit>(QString::fromLatin1(edit))->text();
}

QString DDLGUSERERTST_VO::SLEUSER() const
{
    return text("SLEUSER");
}

QString DDLGUSERERTST_VO::SLEPW() const
{
    return text("SLEPW");
}

QString DDLGUSERERTST_VO::SLEPW1() const
{
    return text("SLEPW1");
}
