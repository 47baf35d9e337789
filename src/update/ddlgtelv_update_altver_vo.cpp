/*
 * Describes the takeover's form as data and gives typed access to the controls the dialog reads
 * and sets. The constructor hands the description to ModalDialog, and the accessors then look up
 * each control by its name. Those names tie the parts together: one changed in the description
 * must also be changed in the accessors here and in the derived dialog, which binds its buttons
 * and updates its labels and progress bar by name.
 */
#include "update/ddlgtelv_update_altver_vo.h"

#include "util/kiv.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using namespace platform::gui;

// Being static, it can be called in the constructor's initializer list, before the base class
// exists.
const FormSpec& DDLGTELV_UPDATE_ALTVER_VO::spec()
{
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const FormSpec s{"dDlgTELV_Update_AltVer_VO", "Übernahme der Altdaten ...", {0, 0}, {320, 226},
                            {"MS Shell Dlg", 8}, {
        {100, "FIXEDTEXT4", Ctl::FixedText,
         "Achtung! Die Daten der neuen Version werden mit den Daten der Altversion überschieben. ", {8, 6}, {304, 22},
         {}, kWordWrap, {{}, 10, true}},
        {101, "FIXEDTEXT2", Ctl::FixedText, "Altversionsnummer:", {8, 34}, {80, 10}},
        {102, "SLEALTVERDBF", Ctl::FixedText, "...", {92, 33}, {120, 12}, {}, kStyleNone, {{}, 10, true}},
        {103, "FIXEDTEXT1", Ctl::FixedText, "Altdatenverzeichnis zur Übernahme der Daten:", {8, 50}, {250, 10}},
        {104, "SLEPFAD", Ctl::Edit, "", {8, 62}, {280, 12}, {}, kReadOnly},
        {105, "PSHDATENORDNER", Ctl::Button, "...", {292, 61}, {20, 14}, "Neues Binverzeichnis wählen"},
        {106, "GROUPBOX2", Ctl::GroupBox, "Ausnahmen beim Update:", {8, 80}, {304, 64}},
        {107, "CHB_KEINE_AENDERUNG_NEUE_REP", Ctl::CheckBox,
         "Das Überschreiben der neuen Reports durch die Altreports nicht durchführen.", {14, 92}, {292, 12},
         "Es werden keine alten Reports übernommen."},
        {108, "CHB_KEINE_AENDERUNG_NEUE_PRN_DBF", Ctl::CheckBox,
         " Die neue Druckdatenbank wird durch die Altdruckdatenbank nicht überschrieben.", {14, 108}, {292, 12},
         "Die alten Daten aus der Druckdatenbank werden nicht übernommen."},
        {109, "CHB_KEINE_AENDERUNG_NEUE_GRAFIK", Ctl::CheckBox,
         "Die neuen Grafiken werden durch die Grafiken der Altdaten nicht überschrieben.", {14, 124}, {292, 12},
         "Es werden keine alten Grafiken übernommen."},
        {110, "TXTAKTUELLEDATEI", Ctl::FixedText, "...", {8, 152}, {304, 10}},
        {111, "PGBPROGRESSBAR", Ctl::Custom, "", {8, 164}, {304, 12}, {}, kStyleNone, {}, makeControl<QProgressBar>},
        {112, "PSHHILFE", Ctl::Button, "Hilfe", {8, 204}, {56, 14}, "Hilfe"},
        {113, "PSHABBRUCH", Ctl::Button, "Abbruch", {196, 204}, {56, 14}},
        {114, "PSHOK", Ctl::Button, "OK", {256, 204}, {56, 14}, "Datenübernahme starten"},
    }};
    return s;
}

// The controls exist once ModalDialog has been constructed, so the progress bar can be looked up
// in the body. It shows no percentage text.
DDLGTELV_UPDATE_ALTVER_VO::DDLGTELV_UPDATE_ALTVER_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    control<QProgressBar>(QStringLiteral("PGBPROGRESSBAR"))->setTextVisible(false);
}

QString DDLGTELV_UPDATE_ALTVER_VO::SLEPFAD() const
{
    return control<QLineEdit>(QStringLiteral("SLEPFAD"))->text();
}

// The edit field is read-only for the user, so the path changes only through this setter.
void DDLGTELV_UPDATE_ALTVER_VO::SLEPFAD(const QString& value)
{
    control<QLineEdit>(QStringLiteral("SLEPFAD"))->setText(value);
}

// Ticked means the new reports are kept; the takeover then leaves out "*.RPT" files.
bool DDLGTELV_UPDATE_ALTVER_VO::CHB_KEINE_AENDERUNG_NEUE_REP() const
{
    return control<QCheckBox>(QStringLiteral("CHB_KEINE_AENDERUNG_NEUE_REP"))->isChecked();
}

void DDLGTELV_UPDATE_ALTVER_VO::CHB_KEINE_AENDERUNG_NEUE_REP(bool checked)
{
    control<QCheckBox>(QStringLiteral("CHB_KEINE_AENDERUNG_NEUE_REP"))->setChecked(checked);
}

// Ticked means the new print table is kept. The value goes to takeoverTables, not into the file
// masks.
bool DDLGTELV_UPDATE_ALTVER_VO::CHB_KEINE_AENDERUNG_NEUE_PRN_DBF() const
{
    return control<QCheckBox>(QStringLiteral("CHB_KEINE_AENDERUNG_NEUE_PRN_DBF"))->isChecked();
}

void DDLGTELV_UPDATE_ALTVER_VO::CHB_KEINE_AENDERUNG_NEUE_PRN_DBF(bool checked)
{
    control<QCheckBox>(QStringLiteral("CHB_KEINE_AENDERUNG_NEUE_PRN_DBF"))->setChecked(checked);
}

// Ticked means the new graphics are kept; the takeover then leaves out six kinds of picture file.
bool DDLGTELV_UPDATE_ALTVER_VO::CHB_KEINE_AENDERUNG_NEUE_GRAFIK() const
{
    return control<QCheckBox>(QStringLiteral("CHB_KEINE_AENDERUNG_NEUE_GRAFIK"))->isChecked();
}

void DDLGTELV_UPDATE_ALTVER_VO::CHB_KEINE_AENDERUNG_NEUE_GRAFIK(bool checked)
{
    control<QCheckBox>(QStringLiteral("CHB_KEINE_AENDERUNG_NEUE_GRAFIK"))->setChecked(checked);
}
