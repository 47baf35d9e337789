/*
 * Builds the folder move's window from a fixed table of controls and reads or writes its two path
 * fields. The constructor hands the table to the base dialog, which must have created the controls
 * before the icon, wrapping and bold type are applied. The accessors keep no copy of a path: the
 * text in the control is the only state, found each time by its name.
 */
#include "admin/ddlgdatenpfadbewegen_vo.h"

#include "admin/form_pieces.h"
#include "util/kiv.h"

#include <QLabel>
#include <QLineEdit>

using namespace platform::gui;

const FormSpec& DDLGDATENPFADBEWEGEN_VO::spec()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid. Control names are keys: the accessors here and the command bindings of the
    // derived dialog look them up by the same text, so a rename must be made in all of them.
    static const FormSpec s{"dDlgDatenpfadBewegen_VO", "", {0, 0}, {300, 134}, {"MS Shell Dlg", 8}, {
        {100, "FIXEDTEXT3", Ctl::FixedText,
         "Der Pfad wird grundlegend verändert eventuelle manuell erstellte Verbindungen könnten nicht mehr funktionieren. ",
         {8, 6}, {284, 26}, {}, kStyleNone, {{}, 9}},
        {101, "FIXEDTEXT1", Ctl::FixedText, "Pfad des jetzigen Ordners", {8, 38}, {200, 10}},
        {102, "SLEQUELLE", Ctl::Edit, "", {8, 50}, {284, 12}, {}, kReadOnly},
        {103, "FIXEDTEXT2", Ctl::FixedText, "Neuer Ordner", {8, 68}, {200, 10}},
        {104, "SLEZIEL", Ctl::Edit, "", {8, 80}, {260, 12}, {}, kReadOnly},
        {105, "PSHDATENORDNER", Ctl::Button, ":", {272, 79}, {20, 14}, "Datenordner wählen"},
        {106, "PSHVERSCHIEBEN", Ctl::Button, "Verschiebe Verzeichnis", {8, 106}, {130, 18}, "Die Daten verschieben ",
         kStyleNone, {{}, 10}},
        {107, "PSHHILFE", Ctl::Button, "?", {210, 108}, {20, 14}, "Hilfe"},
        {108, "PSHOK", Ctl::Button, "Ende", {236, 108}, {56, 14}, "Fenster schließen"},
    }};
    return s;
}

DDLGDATENPFADBEWEGEN_VO::DDLGDATENPFADBEWEGEN_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    // A QLabel does not wrap by default, and the warning is too long for one line of its box.
    control<QLabel>(QStringLiteral("FIXEDTEXT3"))->setWordWrap(true);
    makeBold(*this, {"FIXEDTEXT3", "PSHVERSCHIEBEN", "PSHHILFE"});
}

QString DDLGDATENPFADBEWEGEN_VO::SLEQUELLE() const
{
    return control<QLineEdit>(QStringLiteral("SLEQUELLE"))->text();
}

void DDLGDATENPFADBEWEGEN_VO::SLEQUELLE(const QString& value)
{
    // Read-only stops typing but not setText, so the code can still fill the field.
    control<QLineEdit>(QStringLiteral("SLEQUELLE"))->setText(value);
}

QString DDLGDATENPFADBEWEGEN_VO::SLEZIEL() const
{
    return control<QLineEdit>(QStringLiteral("SLEZIEL"))->text();
}

void DDLGDATENPFADBEWEGEN_VO::SLEZIEL(const QString& value)
{
    control<QLineEdit>(QStringLiteral("SLEZIEL"))->setText(value);
}
