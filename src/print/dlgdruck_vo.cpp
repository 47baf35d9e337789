/*
 * Describes the margin form as a table of controls and hands it to the modal dialog base, which
 * the derived dialog then searches by control name. Renaming an edit or button here therefore
 * means renaming it in that dialog too.
 */
#include "print/dlgdruck_vo.h"

#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGDRUCK_VO::spec()
{
    // Built on the first call and shared by every later dialog. Each control gives its position,
    // then its size: the inner box spans 46 to 188 across, so the left edit ends at 44 and the
    // right one starts at 194.
    static const FormSpec s{"dlgDruck_vo", "Abstände:", {0, 0}, {240, 281}, {"MS Shell Dlg", 8}, {
        {107, "GROUPBOX2", Ctl::GroupBox, "", {10, 3}, {218, 253}},
        {106, "GROUPBOX1", Ctl::GroupBox, "", {46, 38}, {142, 186}},
        {100, "SLEO", Ctl::Edit, "", {103, 17}, {29, 12}, "Höhe oberer Rand"},
        {108, "FIXEDTEXT1", Ctl::FixedText, "cm", {134, 17}, {23, 12}},
        {101, "SLEL", Ctl::Edit, "", {16, 112}, {28, 12}, "Breite linker Rand"},
        {110, "FIXEDTEXT3", Ctl::FixedText, "cm", {16, 126}, {22, 12}},
        {112, "FIXEDTEXT5", Ctl::FixedText, "Randabstand", {85, 116}, {72, 19}, {}, kStyleNone,
         {"MS Sans Serif", 10, true}},
        {102, "SLER", Ctl::Edit, "", {194, 112}, {28, 12}, "Breite rechter Rand"},
        {111, "FIXEDTEXT4", Ctl::FixedText, "cm", {194, 126}, {22, 13}},
        {103, "SLEU", Ctl::Edit, "", {103, 232}, {29, 12}, "Höhe unterer Rand"},
        {109, "FIXEDTEXT2", Ctl::FixedText, "cm", {133, 233}, {23, 12}},
        {105, "PSHABBRUCH", Ctl::Button, "Abbruch", {14, 262}, {54, 13}},
        {104, "PSHOK", Ctl::Button, "OK", {170, 263}, {53, 12}},
    }};
    return s;
}

DLGDRUCK_VO::DLGDRUCK_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
}
