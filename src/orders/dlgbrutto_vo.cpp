/*
 * Lays out the gross and net price form and sets how its fields look at the start. The constructor
 * hands the control table from spec() to ModalDialog, so the controls can be looked up by name
 * once its body runs. No amounts are filled in here.
 */
#include "orders/dlgbrutto_vo.h"

#include "platform/gui/field_edit.h"
#include "shell/form_colors.h"
#include "util/kiv.h"

using namespace platform::gui;

namespace {

const FontSpec kAmountHeading{"MS Sans Serif", 10, true};

} // namespace

const FormSpec& DLGBRUTTO_VO::spec()
{
    // Built once, on the first call, and shared by later dialogs. y grows downwards: headings at
    // 0, the EK row at 30, the VK row at 48, the buttons at 68. Along x a row reads as a sum: VK
    // has net at 24, rate at 74, "+" at 109, VAT at 119, "=" at 154 and gross at 168.
    static const FormSpec s{"dlgBrutto_VO", "BRUTTO - HILFE", {8, 23}, {246, 87}, {"MS Shell Dlg", 8}, {
        {100, "SLEVKNETTO", Ctl::Edit, "", {24, 48}, {48, 12}},
        {101, "SLEEKNETTO", Ctl::Edit, "", {24, 30}, {48, 13}},
        {102, "SLEVKBRUTTO", Ctl::Edit, "", {168, 48}, {48, 12}},
        {103, "SLEVKMWST", Ctl::Edit, "", {119, 48}, {33, 12}},
        {104, "SLEEKBRUTTO", Ctl::Edit, "", {168, 30}, {47, 13}},
        {105, "SLEEKMWST", Ctl::Edit, "", {119, 30}, {33, 13}},
        {106, "PSHENDE", Ctl::Button, "Berechne und  &Ende", {152, 68}, {91, 13}, "berechnen Nettopreis VK und Ende"},
        {107, "FIXEDTEXT1", Ctl::FixedText, "NETTO", {30, 0}, {40, 12}, {}, kStyleNone, kAmountHeading},
        {108, "FIXEDTEXT2", Ctl::FixedText, "MWST", {122, 0}, {38, 12}, {}, kStyleNone, kAmountHeading},
        {109, "FIXEDTEXT3", Ctl::FixedText, "MWST - SATZ", {79, 0}, {41, 25}, {}, kWordWrap, kAmountHeading},
        {110, "FIXEDTEXT4", Ctl::FixedText, "BRUTTO", {168, 0}, {54, 12}, {}, kStyleNone, kAmountHeading},
        {111, "SLEEKMWSTSATZ", Ctl::Edit, "", {74, 30}, {35, 13}},
        {112, "SLEVKMWSTSATZ", Ctl::Edit, "", {74, 48}, {35, 12}},
        {113, "SLEVKWAEHRUNG", Ctl::Edit, "", {218, 48}, {24, 12}},
        {114, "SLEEKWAEHRUNG", Ctl::Edit, "", {218, 30}, {24, 13}},
        {115, "FIXEDTEXT5", Ctl::FixedText, "+", {109, 48}, {9, 12}, {}, kStyleNone, kAmountHeading},
        {116, "FIXEDTEXT6", Ctl::FixedText, "+", {109, 30}, {10, 13}, {}, kStyleNone, kAmountHeading},
        {117, "FIXEDTEXT7", Ctl::FixedText, "=", {155, 30}, {11, 13}, {}, kStyleNone, kAmountHeading},
        {118, "FIXEDTEXT8", Ctl::FixedText, "=", {154, 48}, {12, 12}, {}, kStyleNone, kAmountHeading},
        {119, "FIXEDTEXT9", Ctl::FixedText, "EK:", {4, 30}, {20, 13}, {}, kStyleNone, kAmountHeading},
        {120, "FIXEDTEXT10", Ctl::FixedText, "VK:", {4, 49}, {19, 12}, {}, kStyleNone, kAmountHeading},
        {121, "PSHABBRUCH", Ctl::Button, "&Abbruch", {5, 68}, {46, 13}, "Abbruch ohne was zu ändern"},
        {122, "PSHRECHNE", Ctl::Button, "&Rechnen", {72, 68}, {67, 13}, "nur berechnen"},
    }};
    return s;
}

// spec() can be passed to the base because it is static and needs no finished object.
DLGBRUTTO_VO::DLGBRUTTO_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    // Only the sales gross is typed; the other fields show what the buttons compute.
    for (const char* name : {"SLEVKNETTO", "SLEEKNETTO", "SLEVKMWST", "SLEEKBRUTTO", "SLEEKMWST", "SLEEKMWSTSATZ",
                             "SLEVKMWSTSATZ", "SLEVKWAEHRUNG", "SLEEKWAEHRUNG"})
        control<FieldEdit>(QString::fromLatin1(name))->setEnabled(false);
    // These strings must match the control names in spec(). The rate and currency fields are in
    // neither colour list and get no colour here.
    for (const char* name : {"SLEEKNETTO", "SLEVKMWST", "SLEEKBRUTTO", "SLEEKMWST"})
        FormColors::setBackground(control<FieldEdit>(QString::fromLatin1(name)), Qt::white);
    // Yellow picks out the pair that matters: the sales gross to type and the sales net that
    // results.
    for (const char* name : {"SLEVKNETTO", "SLEVKBRUTTO"})
        FormColors::setBackground(control<FieldEdit>(QString::fromLatin1(name)), Qt::yellow);
    // The sales net is disabled above, but it is the result, so its text is set to black.
    FormColors::setText(control<FieldEdit>(QStringLiteral("SLEVKNETTO")), Qt::black);
}
