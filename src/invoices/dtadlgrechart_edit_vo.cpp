/*
 * Builds the form for one invoice position: quantity, unit, tax and prices above, the text below
 * them and a picture at the right. The constructor passes the layout to PositionDialog together
 * with the invoice kind, the record number and the mode, then adjusts controls that exist from
 * then on. Controls are found by their names, so a rename in the table must reach each lookup too.
 */
#include "invoices/dtadlgrechart_edit_vo.h"

#include "shell/form_colors.h"
#include "util/kiv.h"
#include "util/mydib.h"

using namespace platform::gui;

namespace {

// kFont and kRuler are built at program start and spec() uses them at its first call, so spec()
// must not be called from the initialiser of a global in another source file.
const FontSpec kFont{"MS Sans Serif", 10};
// Title of the box around A_TEXT, with a bar after every five dashes.
const QString kRuler = QStringLiteral(
    "[ -----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|----- ]");

} // namespace

const FormSpec& DTADLGRECHART_EDIT_VO::spec()
{
    // Read the price row by place and hint, not by name: SC_A_PREIS, "EK:", stands before
    // A_AKT_BEST, which holds the net purchase price, and SC_A_EINHEIT1, "VK:", before A_GRUND_PR,
    // the net sales price. The row is tightly packed: A_AKT_BEST starts at 80 and is 51 wide, so
    // SLEAUF begins at 131 without a gap, and widening one field means moving those to its right.
    static const FormSpec s{"dtadlgRuriArt_Edit_VO", "", {5, 4}, {457, 149}, {"MS Shell Dlg", 8}, {
        {100, "A_ANZAHL", Ctl::Edit, "", {31, 41}, {33, 12}},
        {101, "A_TEXT", Ctl::MultiLineEdit, "", {14, 65}, {204, 69}},
        {102, "A_AKT_BEST", Ctl::Edit, "", {80, 41}, {51, 12}, "Nettoeinkaufspreis "},
        {103, "SLEAUF", Ctl::Edit, "", {131, 41}, {28, 12}, "Aufschlag auf den EK "},
        {104, "PSHAUF", Ctl::Button, "&+%", {171, 41}, {19, 12}, "EK Plus  XX % gleich  Netto VK"},
        {105, "A_GRUND_PR", Ctl::Edit, "", {211, 41}, {51, 12}, "Nettoverkaufspreis"},
        {106, "PSHBRUTTO", Ctl::Button, "&BR:", {263, 41}, {21, 12}, "Rechnenhilfe von NETTO auf BRUTTO."},
        {107, "A_POSITION", Ctl::Edit, "", {31, 5}, {18, 12}, "Anzeigefolge beim Druck"},
        {108, "A_ART_NR", Ctl::Edit, "", {101, 5}, {59, 12}},
        {109, "A_KURZTEXT", Ctl::Edit, "", {201, 5}, {74, 12}},
        {110, "PSHEINHEIT", Ctl::Button, "&EINH:", {66, 22}, {28, 13}, "Auswahl der Einheit"},
        {111, "A_EINHEIT", Ctl::Edit, "", {31, 22}, {32, 13}},
        {112, "A_MWST", Ctl::Edit, "", {101, 22}, {32, 13}},
        {113, "PSHMWST", Ctl::Button, "&MWST:", {134, 22}, {28, 13}, "Auswahl der MWST"},
        {114, "A_LEER2", Ctl::CheckBox, "Kein Rabatt", {200, 22}, {56, 11}, "Artikel bekommt kein Rabatt"},
        {115, "SC_A_ANZAHL", Ctl::FixedText, "Anz.:", {7, 41}, {22, 12}},
        {116, "SC_A_ART_NR", Ctl::FixedText, "Art Nr:", {74, 5}, {26, 12}},
        {117, "SC_A_KURZTEXT", Ctl::FixedText, "Kurztext:", {166, 5}, {30, 12}},
        {118, "SC_A_EINHEIT", Ctl::FixedText, "Einh.:", {7, 22}, {22, 13}},
        {119, "SC_A_PREIS", Ctl::FixedText, "EK:", {66, 41}, {14, 12}},
        {120, "SC_A_POSITION", Ctl::FixedText, "Folge:", {7, 5}, {23, 12}},
        {121, "SC_A_EINHEIT1", Ctl::FixedText, "VK:", {193, 41}, {17, 12}},
        {122, "GROUPBOX2", Ctl::GroupBox, kRuler, {8, 56}, {218, 83}},
        {123, "SC_A_EINHEIT2", Ctl::FixedText, "%", {160, 41}, {10, 12}},
        {124, "PSHENDE", Ctl::Button, "&Schließen", {394, 132}, {54, 13}, {}, kStyleNone, kFont},
        {125, "PSHDELBMP", Ctl::Button, "lösche Bild", {394, 41}, {54, 12}, "Lösche das aktive Bild.", kStyleNone, kFont},
        {126, "BILDNAME", Ctl::FixedText, "..", {288, 133}, {105, 11}, {}, kStyleNone, kFont},
        {127, "PSHIMPORTBMP", Ctl::Button, "import Bild", {394, 18}, {54, 12}, "Importiere ein neues Bild.", kStyleNone,
         kFont},
        {128, "PSHGROSSBILD", Ctl::Button, "Vollbild", {394, 91}, {52, 18}, "Zum Vollbildmodus wechseln.", kStyleNone,
         kFont},
        {129, "TXTVERZERRT", Ctl::FixedText, "Bild kann verzerrt angezeigt werden!", {287, 3}, {155, 12}, {}, kStyleNone,
         kFont},
        {130, "CUSTOMCONTROL1", Ctl::Custom, "", {288, 19}, {100, 112}, {}, kBorder, {}, makeControl<MyDib>},
    }};
    return s;
}

DTADLGRECHART_EDIT_VO::DTADLGRECHART_EDIT_VO(QWidget* owner, std::uint32_t recno, const QString& rechNr,
                                             const QString& modus)
    : PositionDialog(spec(), owner, PositionKind::invoice(), recno, rechNr, modus)
{
    setWindowIcon(Kiv());
    FormColors::setText(control<QWidget>(QStringLiteral("TXTVERZERRT")), Qt::red);
    // Unit and tax rate cannot be typed; the buttons beside them offer the choice. The white
    // background keeps the disabled fields from looking greyed out.
    for (const char* name : {"A_EINHEIT", "A_MWST"}) {
        control<QWidget>(QString::fromLatin1(name))->setEnabled(false);
        FormColors::setBackground(control<QWidget>(QString::fromLatin1(name)), Qt::white);
    }
}
