/*
 * Holds the fixed layout of the payment-text dialog: the outer form, the page for its tab control
 * and the one grid column. Each is a function-local static, built on the first call and returned
 * by reference, so all callers share one copy.
 */
#include "invoices/dlgdtarechbem_vo.h"

#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

const FormSpec& DTADLGRECHBEM_VO::spec()
{
    // The grid lies on the one page of the small-table dialogs' tab control.
    static const FormSpec s{"dtadlgRuriBem_VO", "", {0, 0}, {287, 159}, {"MS Shell Dlg", 8}, {
        {100, "PSHNEU", Ctl::Button, "&Neu", {10, 141}, {53, 12}},
        {101, "PSHLOESCHEN", Ctl::Button, "Löschen ", {69, 141}, {53, 12}},
        {102, "PSHOK", Ctl::Button, "&OK", {228, 141}, {54, 12}},
        {103, "PSHHILFE", Ctl::Button, "?", {167, 141}, {53, 12}, "Hilfe", kStyleNone, {"MS Sans Serif", 10, true}},
        {104, "TABCONTROL", Ctl::TabControl, "", {7, 5}, {275, 131}},
    }};
    return s;
}

const FormSpec& DTADLGRECHBEM_VO::pageSpec()
{
    // The grid fills the whole page; its 267 by 113 fit inside the tab control's 275 by 131.
    static const FormSpec s{"GRDZAHLBEMERKUNG", "DataWindow Caption", {0, 0}, {267, 113}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {267, 113}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

const std::vector<TableColumn>& DTADLGRECHBEM_VO::columns()
{
    static const std::vector<TableColumn> c{{"BEMERKUNG", QStringLiteral("Bemerkung"), 62, true}};
    return c;
}
