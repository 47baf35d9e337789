/*
 * Lays out the user administration's form from one table and gives access to its check box. The
 * constructor hands the table to the base dialog and then captions the group boxes from the same
 * rows. Controls are looked up by the name in their row, so a name changed in the table must
 * change in the lookups too.
 */
#include "admin/ddlguserverw_vo.h"

#include "admin/form_pieces.h"
#include "platform/gui/gridbrowser.h"
#include "util/kiv.h"

#include <QCheckBox>

using namespace platform::gui;

const FormSpec& DDLGUSERVERW_VO::spec()
{
    // The right-hand column runs from x 124 to 274: OK takes 124 to 196 and Abbruch, after a gap
    // of 6, 202 to 274.
    static const FormSpec s{"dDlgUserVerw_VO", "Benutzerverwaltung ", {0, 0}, {280, 170}, {"MS Shell Dlg", 8}, {
        {100, "GRIDBROWSER", Ctl::Custom, "", {6, 6}, {110, 158}, {}, kStyleNone, {}, makeControl<GridBrowser>},
        {101, "GROUPBOX1", Ctl::Custom, "Benutzerrechte", {124, 4}, {150, 32}, {}, kStyleNone, {}, makeGroupBox},
        {102, "CHKRECHTBENUTZERVERWALTUNG", Ctl::CheckBox, "Benutzerverwaltung bearbeiten", {130, 18}, {140, 12}},
        {103, "PSHPWRUECK", Ctl::Button, "Kennwort zurücksetzen", {124, 44}, {150, 14}},
        {104, "PSHNEU", Ctl::Button, "Bentuzer neu anlegen", {124, 62}, {150, 14}},
        {105, "PSHLOESCHEN", Ctl::Button, "Benutzer löschen", {124, 80}, {150, 14}},
        {106, "GROUPBOX2", Ctl::Custom, "", {124, 101}, {150, 2}, {}, kStyleNone, {}, makeSeparatorLine},
        {107, "PSHHILFE", Ctl::Button, "Hilfe", {124, 110}, {150, 14}},
        {108, "GROUPBOX3", Ctl::Custom, "", {124, 139}, {150, 2}, {}, kStyleNone, {}, makeSeparatorLine},
        {109, "PSHOK", Ctl::Button, "OK", {124, 150}, {72, 14}},
        {110, "PSHABBRUCH", Ctl::Button, "Abbruch", {202, 150}, {72, 14}},
    }};
    return s;
}

DDLGUSERVERW_VO::DDLGUSERVERW_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    // Looks the controls up by name, so it must follow the base constructor.
    captionFactoryControls(*this, spec());
}

bool DDLGUSERVERW_VO::CHKRECHTBENUTZERVERWALTUNG() const
{
    return control<QCheckBox>(QStringLiteral("CHKRECHTBENUTZERVERWALTUNG"))->isChecked();
}

void DDLGUSERVERW_VO::CHKRECHTBENUTZERVERWALTUNG(bool value)
{
    control<QCheckBox>(QStringLiteral("CHKRECHTBENUTZERVERWALTUNG"))->setChecked(value);
}
