/*
 * Lays out the import form: spec() describes it once, and the constructor builds the window from
 * it, sets the icon and has ExchangeForm fill in the folder. SLEVORG and TXTANZEIG carry the same
 * names as in the export form, since ExchangeForm finds them by name in both.
 */
#include "exchange/dlgimport_vo.h"

#include "exchange/exchange_form.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGIMPORT_VO::spec()
{
    static const FormSpec s{"dlgImport_VO", "?", {9, 20}, {263, 91}, {"MS Sans Serif", 8}, {
        {100, "PSHIMPORT", Ctl::Button, "IMPORTIEREN", {10, 64}, {66, 12}},
        {101, "PSHENDE", Ctl::Button, "Abbruch", {191, 65}, {60, 12}},
        {102, "SLEVORG", Ctl::Edit, "", {10, 44}, {240, 12}},
        {103, "TXTANZEIG", Ctl::FixedText, ".....", {10, 23}, {239, 12}, {}, kStyleNone, {"MS Sans Serif", 10}},
        {104, "FIXEDTEXT1", Ctl::FixedText, "Importiere Aufträge vom Notebook", {25, 2}, {218, 20}, {}, kStyleNone,
         {"MS Sans Serif", 12}},
        {105, "PSHHILFE", Ctl::Button, "?", {150, 65}, {26, 12}, "Hilfe", kStyleNone, {"MS Sans Serif", 10, true}},
    }};
    return s;
}

DLGIMPORT_VO::DLGIMPORT_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    ExchangeForm::prepare(*this);
}
