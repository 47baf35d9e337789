/*
 * Lays out the form for one order position and colours its hints and read-only fields. The
 * constructor passes the control table from spec() to PositionDialog together with the order kind,
 * the record number, the order number and the mode. PositionDialog supplies the behaviour, while
 * this code settles names, places, tooltips and colours.
 */
#include "orders/dtadlgaufpos_vo.h"

#include "shell/form_colors.h"
#include "util/kiv.h"
#include "util/mydib.h"

using namespace platform::gui;

namespace {

const FontSpec kFont{"MS Sans Serif", 10};
// Caption of the group box around A_TEXT, drawn as a ruler with a bar after every five dashes. Its
// look depends on the box's own font, which is size 8 and not kFont.
const QString kRuler = QStringLiteral(
    "[ -----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|----- ]");

} // namespace

// The table uses kFont and kRuler from this file, so spec() must not be called while another
// file's static objects are still being set up.
const FormSpec& DTADLGAUFPOS_VO::spec()
{
    // Several label names do not fit their place. SC_A_PREIS is the "EK:" label before A_AKT_BEST,
    // while A_PREIS has SC_A_EINHEIT1 as its "VK:" label, and SC_A_EINHEIT2 is the "%" sign. Go by
    // caption and position when moving one. The row at y 38 reads as a calculation: EK at x 78,
    // markup at 127, the "+%" button at 171 and the net VK at 210. CUSTOMCONTROL1 has no built-in
    // type, so its entry ends with the makeControl<MyDib> factory.
    static const FormSpec s{"dtadlgAufPos_VO", "", {12, 11}, {467, 149}, {"MS Shell Dlg", 8}, {
        {100, "FIXEDTEXT9", Ctl::FixedText, "##BIS##", {235, 89}, {53, 10}, {}, kStyleNone, kFont},
        {101, "A_ANZAHL", Ctl::Edit, "", {31, 38}, {31, 13}, {}, kStyleNone, kFont},
        {102, "A_TEXT", Ctl::MultiLineEdit, "", {12, 72}, {207, 61}, {}, kStyleNone, kFont},
        {103, "A_AKT_BEST", Ctl::Edit, "", {78, 38}, {48, 13}, "Nettoeinkaufspreis ", kStyleNone, kFont},
        {104, "SLEAUF", Ctl::Edit, "", {127, 38}, {34, 13}, "Aufschlag auf den EK ", kStyleNone, kFont},
        {105, "PSHAUF", Ctl::Button, "&+%", {171, 38}, {20, 13}, "EK Plus  XX % gleich  Netto VK", kStyleNone, kFont},
        {106, "A_PREIS", Ctl::Edit, "", {210, 38}, {50, 13}, "Nettoverkaufspreis", kStyleNone, kFont},
        {107, "PSHBRUTTO", Ctl::Button, "&Brutto", {261, 38}, {33, 13}, "Rechnenhilfe von NETTO auf BRUTTO.", kStyleNone,
         kFont},
        {108, "PSHENDE", Ctl::Button, "&Schließen", {404, 134}, {54, 12}, {}, kStyleNone, kFont},
        {109, "A_POSITION", Ctl::Edit, "", {31, 6}, {18, 13}, "Anzeigefolge beim Druck", kStyleNone, kFont},
        {110, "A_ART_NR", Ctl::Edit, "", {101, 6}, {59, 13}, {}, kStyleNone, kFont},
        {111, "A_KURZTEXT", Ctl::Edit, "", {201, 6}, {91, 13}, {}, kStyleNone, kFont},
        {112, "A_EINHEIT", Ctl::Edit, "", {31, 22}, {32, 13}, {}, kReadOnly, kFont},
        {113, "PSHEINHEIT", Ctl::Button, "&EINH:", {66, 22}, {28, 13}, "Auswahl der Einheit", kStyleNone, kFont},
        {114, "A_MWST", Ctl::Edit, "", {101, 22}, {38, 13}, {}, kReadOnly, kFont},
        {115, "PSHMWST", Ctl::Button, "&MwSt", {140, 22}, {28, 13}, "Auswahl der MWST", kStyleNone, kFont},
        {116, "A_LEER2", Ctl::CheckBox, "Kein Rabatt", {200, 22}, {56, 11}, "Artikel bekommt kein Rabatt", kStyleNone,
         kFont},
        {117, "GROUPBOX2", Ctl::GroupBox, kRuler, {8, 62}, {218, 74}, {}, kStyleNone, {"MS Sans Serif", 8}},
        {118, "FIXEDTEXT7", Ctl::FixedText, "Textmakro   ", {235, 67}, {47, 11}, {}, kStyleNone, kFont},
        {119, "FIXEDTEXT8", Ctl::FixedText, "##VON##", {235, 78}, {53, 13}, {}, kStyleNone, kFont},
        {120, "SC_A_ANZAHL", Ctl::FixedText, "Anz.:", {9, 39}, {19, 12}, {}, kStyleNone, kFont},
        {121, "SC_A_EINHEIT", Ctl::FixedText, "Einh.:", {7, 23}, {22, 12}, {}, kStyleNone, kFont},
        {122, "SC_A_PREIS", Ctl::FixedText, "EK:", {64, 40}, {14, 12}, {}, kStyleNone, kFont},
        {123, "SC_A_EINHEIT2", Ctl::FixedText, "%", {162, 40}, {8, 12}, {}, kStyleNone, kFont},
        {124, "SC_A_EINHEIT1", Ctl::FixedText, "VK:", {193, 40}, {16, 12}, {}, kStyleNone, kFont},
        {125, "SC_A_KURZTEXT", Ctl::FixedText, "Kurztext:", {166, 7}, {31, 12}, {}, kStyleNone, kFont},
        {126, "SC_A_ART_NR", Ctl::FixedText, "Art Nr:", {74, 7}, {26, 13}, {}, kStyleNone, kFont},
        {127, "SC_A_POSITION", Ctl::FixedText, "Folge:", {8, 7}, {22, 12}, {}, kStyleNone, kFont},
        {128, "PSHDELBMP", Ctl::Button, "lösche Bild", {404, 42}, {54, 12}, "Lösche das aktive Bild.", kStyleNone, kFont},
        {129, "BILDNAME", Ctl::FixedText, "..", {298, 134}, {105, 11}, {}, kStyleNone, kFont},
        {130, "PSHIMPORTBMP", Ctl::Button, "import Bild", {404, 19}, {54, 13}, "Importiere ein neues Bild.", kStyleNone,
         kFont},
        {131, "PSHGROSSBILD", Ctl::Button, "Vollbild", {404, 92}, {52, 18}, "Zum Vollbildmodus wechseln.", kStyleNone,
         kFont},
        {132, "TXTVERZERRT", Ctl::FixedText, "Bild kann verzerrt angezeigt werden!", {297, 4}, {155, 12}, {}, kStyleNone,
         kFont},
        {133, "CUSTOMCONTROL1", Ctl::Custom, "", {298, 20}, {100, 112}, {}, kBorder, kFont, makeControl<MyDib>},
    }};
    return s;
}

// PositionKind::order() is fixed here, so callers choose the record and the mode but not the kind
// of document.
DTADLGAUFPOS_VO::DTADLGAUFPOS_VO(QWidget* owner, std::uint32_t recno, const QString& auftrag, const QString& modus)
    : PositionDialog(spec(), owner, PositionKind::order(), recno, auftrag, modus)
{
    setWindowIcon(Kiv());
    // Red marks the text macro hints and the note that a picture may look distorted. The names
    // must match spec().
    for (const char* name : {"FIXEDTEXT7", "FIXEDTEXT8", "FIXEDTEXT9", "TXTVERZERRT"})
        FormColors::setText(control<QWidget>(QString::fromLatin1(name)), Qt::red);
    // Both fields are read-only and get their values through the "&EINH:" and "&MwSt" buttons
    // beside them; the background is set to white all the same.
    for (const char* name : {"A_EINHEIT", "A_MWST"})
        FormColors::setBackground(control<QWidget>(QString::fromLatin1(name)), Qt::white);
}
