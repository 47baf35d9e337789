/*
 * Lays out a dialog around a grid of print definitions, together with the grid's context menu, as
 * static tables built on first use. The constructor hands the form table and a new dbSysDruck to
 * DataDialog, so the controls already exist when its body looks them up by name. The body adds the
 * icon, the legend's look and the disabled status button.
 */
#include "print/dtadlgdruck_vo.h"

#include "util/kiv.h"

using namespace platform::gui;

// The second field of a row is the key for control<T>(); renaming one means changing the accessors
// in the header and the lookups in the constructor too.
const FormSpec& DTADLGDRUCK_VO::spec()
{
    static const FormSpec s{"dtadlgDruck_VO", "DataDialog Caption", {0, 0}, {293, 221}, {"MS Shell Dlg", 8}, {
        {105, "GRIDBROWSER", Ctl::Custom, "", {5, 3}, {283, 141}, {}, kStyleNone, {}, makeControl<GridBrowser>},
        {100, "PSHDRUCKEN", Ctl::Button, "&Drucken ", {6, 151}, {84, 44}, "Drucke markierten Report"},
        {111, "SINGLELINEEDIT5", Ctl::Edit, "", {100, 151}, {10, 10}, {}, kReadOnly},
        {110, "FIXEDTEXT5", Ctl::FixedText, " = Vorlagereport", {113, 151}, {77, 12}},
        {112, "PSHVORLAGE", Ctl::Button, "Als Vorlagereport", {194, 151}, {90, 12}, "Diesen Report als Vorlage wählen."},
        {109, "GROUPBOX1", Ctl::GroupBox, "", {96, 163}, {193, 28}},
        {107, "CHK_ANZEIGE", Ctl::CheckBox, "Alle Drucke anzeigen.", {98, 172}, {96, 12},
         "Drucke, die zur Verfügung stehen anzeigen."},
        {108, "PSHSTATUSWECHSEL", Ctl::Button, "Reportmodus wechseln", {195, 172}, {91, 13},
         "Den Modus des Reports auf aktiv oder passiv setzten. "},
        {101, "CHKVORSCHAU", Ctl::CheckBox, "Vorschau", {8, 201}, {47, 11}, "Seitenansicht anzeigen"},
        {102, "CHKSETUP", Ctl::CheckBox, "Setup", {60, 201}, {36, 11}, "Druckersetup anzeigen"},
        {103, "PSHOPTIONEN", Ctl::Button, "Optionen", {100, 201}, {53, 13}, "Einstellung der Druckränder"},
        {106, "PSHHILFE", Ctl::Button, "?", {167, 201}, {23, 13}, "Hilfe"},
        {104, "PSHENDE", Ctl::Button, "Verlassen", {230, 201}, {54, 13}, "Dialog verlassen"},
    }};
    return s;
}

// Creating the table here as a dbSysDruck is what makes the static_cast in sysDruck() valid.
DTADLGDRUCK_VO::DTADLGDRUCK_VO(QWidget* owner)
    : DataDialog(spec(), owner, std::make_unique<dbSysDruck>())
{
    setWindowIcon(Kiv());
    // The legend's colour box: the background of the template prints in the list.
    auto* legend = control<QWidget>(QStringLiteral("SINGLELINEEDIT5"));
    legend->setStyleSheet(QStringLiteral("background-color: yellow;"));
    // The colour box is an edit control, so without this the tab key would stop at it.
    legend->setFocusPolicy(Qt::NoFocus);
    control<QWidget>(QStringLiteral("PSHSTATUSWECHSEL"))->setEnabled(false);
}

const MenuSpec& MENDTADLGDRUCK_VO::spec()
{
    static const MenuSpec s{"mendtadlgDruck_VO", {
        {3167, 0, MenuKind::Item, "Alternativreport EIN", "MENALTERNATIVREPORTEIN"},
        {3168, 0, MenuKind::Item, "Alternativreport AUS", "MENALTERNATIVREPORTAUS"},
    }};
    return s;
}
