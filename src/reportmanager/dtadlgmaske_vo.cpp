/*
 * Builds the manager's form from a fixed table and hands the base class a print-definition table
 * to work on. The constructor then adjusts what the form table does not express: the colour of the
 * template legend, white backgrounds for fields that are only shown, and a check box that cannot
 * be operated. The derived window reaches the controls through the names given here, so names must
 * be changed in both places.
 */
#include "reportmanager/dtadlgmaske_vo.h"

#include "print/definition_grid.h"
#include "util/kiv.h"

using namespace platform::gui;

namespace reportmanager {

const FormSpec& DTADLGMASKE_VO::spec()
{
    // D_BESCHR is the only edit field without kReadOnly, so the description is the one text the
    // user types here; the status and the template mark have buttons of their own.
    static const FormSpec s{"dtadlgMaske_VO", "Druckbearbeitung", {0, 0}, {380, 276}, {"MS Shell Dlg", 8}, {
        {116, "GROUPBOX1", Ctl::GroupBox, "Veränderbare Felder:", {4, 172}, {372, 54}},
        {120, "GROUPBOX3", Ctl::GroupBox, "", {4, 228}, {184, 24}},
        {118, "GROUPBOX2", Ctl::GroupBox, "", {192, 228}, {146, 24}},
        {111, "GRIDBROWSER", Ctl::Custom, "", {4, 4}, {372, 120}, {}, kStyleNone, {}, makeControl<GridBrowser>},
        {109, "FIXEDTEXT3", Ctl::FixedText, "Report-Art:", {4, 131}, {56, 10}},
        {102, "D_LEER1", Ctl::Edit, "", {62, 129}, {100, 12}, {}, kReadOnly},
        {110, "FIXEDTEXT4", Ctl::FixedText, "Dateiname:", {4, 145}, {56, 10}},
        {103, "D_REP_NAME", Ctl::Edit, "", {62, 143}, {150, 12}, {}, kReadOnly},
        {114, "FIXEDTEXT5", Ctl::FixedText, "Alternativname:", {4, 159}, {56, 10}},
        {113, "D_REP_NEU", Ctl::Edit, "", {62, 157}, {150, 12}, {}, kReadOnly},
        {115, "D_IST_NEU", Ctl::CheckBox, "Alternativreport EIN/AUS", {218, 157}, {110, 12}},
        {107, "FIXEDTEXT1", Ctl::FixedText, "Status:", {10, 184}, {34, 10}},
        {104, "D_MODI", Ctl::Edit, "", {46, 182}, {56, 12}, {}, kReadOnly},
        {106, "PSHSTATUS", Ctl::Button, "AKTIV / PASSIV", {106, 181}, {66, 13}, "Moduswechsel AKTIV/PASSIV"},
        {122, "PSHVORLAGE", Ctl::Button, "Vorlage", {182, 181}, {46, 13}, "Vorlagereport wählen"},
        {123, "SINGLELINEEDIT5", Ctl::Edit, "", {234, 182}, {12, 12}, {}, kReadOnly},
        {124, "FIXEDTEXT6", Ctl::FixedText, " = Vorlagereport", {248, 184}, {70, 10}},
        {108, "FIXEDTEXT2", Ctl::FixedText, "Beschreibung:", {10, 198}, {60, 10}},
        {105, "D_BESCHR", Ctl::Edit, "", {10, 209}, {360, 12}, "Beschreibender Text des Reports"},
        {101, "PSHEDIT", Ctl::Button, "REPORT bearbeiten  ", {8, 234}, {80, 13}, "Report zur Bearbeitung aufrufen"},
        {112, "PSHALTERNATIV", Ctl::Button, "Alternativreport bearbeiten  ", {92, 234}, {92, 13},
         "Report zur Bearbeitung aufrufen"},
        {117, "PSHCOPYREP", Ctl::Button, "REPORT kopieren ", {196, 234}, {66, 13}},
        {119, "PSHDELETE", Ctl::Button, "Reportkopie löschen", {266, 234}, {68, 13}},
        {121, "PSHHILFE", Ctl::Button, "&Hilfe", {342, 234}, {34, 13}},
        {100, "PSHENDE", Ctl::Button, "&Schließen", {326, 258}, {50, 13}, "Fenster schließen"},
    }};
    return s;
}

// The base class takes ownership of the table. sysDruck() casts it back without a check, so the
// object made here must remain a dbSysDruck.
DTADLGMASKE_VO::DTADLGMASKE_VO(::WINSHELL* owner)
    : ChildDataDialog(spec(), owner, std::make_unique<dbSysDruck>())
{
    setWindowIcon(Kiv());
    // The legend's colour box, and the fields shown only: white, not greyed.
    auto* legend = control<QWidget>(QStringLiteral("SINGLELINEEDIT5"));
    // The colour comes from the same function the definition grid's header offers for template
    // rows, so the legend follows when it changes. name() gives the form a style sheet needs, for
    // example "#ffff00" for yellow.
    legend->setStyleSheet(QStringLiteral("background-color: %1;").arg(templateRowColour().name()));
    // Keeps the legend out of the tab order, as it is a colour sample and takes no input.
    legend->setFocusPolicy(Qt::NoFocus);
    for (const char* name : {"D_LEER1", "D_REP_NAME", "D_MODI", "D_REP_NEU"})
        control<QWidget>(QString::fromLatin1(name))->setStyleSheet(QStringLiteral("background-color: white;"));
    // The alternative switch is shown, not changed, here.
    D_IST_NEU()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Ignoring the mouse is not enough: with the focus, the space bar would still toggle the box.
    D_IST_NEU()->setFocusPolicy(Qt::NoFocus);
}

} // namespace reportmanager
