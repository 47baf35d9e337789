/*
 * Lays out the login form and passes the name and password in and out of its edits. spec()
 * describes the controls; the constructor hands it to ModalDialog and then sets what the table
 * does not carry: the bold headings, the hidden password and its length limit. The accessors find
 * their edit by its name in the table.
 */
#include "admin/ddlgpw_vo.h"

#include "admin/name_edit.h"
#include "admin/user_records.h"
#include "util/kiv.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>

using namespace platform::gui;

const FormSpec& DDLGPW_VO::spec()
{
    // SLEUSER is made by the NameEdit factory but fetched as a QLineEdit, so NameEdit has to stay
    // derived from that class.
    static const FormSpec s{"dDlgPW_VO", "Telv-Zezedazo - Anmeldung", {0, 0}, {200, 120}, {"MS Shell Dlg", 8}, {
        {100, "FIXEDTEXT7", Ctl::FixedText, "Telv", {8, 2}, {120, 34}, {}, kStyleNone, {"Arial", 36}},
        {101, "FIXEDTEXT8", Ctl::FixedText, "Datensysteme", {10, 36}, {120, 12}, {}, kStyleNone, {"Arial", 11}},
        {102, "FIXEDTEXT1", Ctl::FixedText, "Benutzername:", {8, 58}, {56, 12}},
        {103, "SLEUSER", Ctl::Custom, "", {68, 56}, {124, 12}, "Benutzername (wird immer großgeschrieben)",
         kStyleNone, {}, makeControl<NameEdit>},
        {104, "FIXEDTEXT2", Ctl::FixedText, "Kennwort:", {8, 76}, {56, 12}},
        {105, "SLEPW", Ctl::Edit, "", {68, 74}, {124, 12}, "hier das PASSWORT eingenen"},
        {106, "PSHOK", Ctl::Button, "OK", {68, 98}, {58, 14}},
        {107, "PSHABBRUCH", Ctl::Button, "Abbruch", {134, 98}, {58, 14}},
    }};
    return s;
}

DDLGPW_VO::DDLGPW_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    for (const char* name : {"FIXEDTEXT7", "FIXEDTEXT8"}) {
        auto* label = control<QLabel>(QString::fromLatin1(name));
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    auto* password = control<QLineEdit>(QStringLiteral("SLEPW"));
    password->setEchoMode(QLineEdit::Password);
    // The limit also cuts text set by code, so a longer password handed to SLEPW(value) is
    // shortened.
    password->setMaxLength(kMaxPasswordLength);
}

QString DDLGPW_VO::SLEUSER() const
{
    return control<QLineEdit>(QStringLiteral("SLEUSER"))->text();
}

void DDLGPW_VO::SLEUSER(const QString& value)
{
    control<QLineEdit>(QStringLiteral("SLEUSER"))->setText(value);
}

QString DDLGPW_VO::SLEPW() const
{
    return control<QLineEdit>(QStringLiteral("SLEPW"))->text();
}

void DDLGPW_VO::SLEPW(const QString& value)
{
    control<QLineEdit>(QStringLiteral("SLEPW"))->setText(value);
}
