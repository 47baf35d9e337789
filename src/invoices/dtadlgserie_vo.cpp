/*
 * Describes the serial-number dialog as static data: the outer form with its buttons, the page
 * that goes into its tab control, and the columns of the grid on that page. Each description is
 * built on the first call and handed out by reference afterwards.
 */
#include "invoices/dtadlgserie_vo.h"

#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

const FormSpec& DTADLGSERIE_VO::spec()
{
    static const FormSpec s{"dtadlgSerie_VO", "", {0, 0}, {346, 138}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {6, 8}, {333, 105}},
        {101, "PSHNEU", Ctl::Button, "&Neu", {8, 120}, {53, 12}, "Neue Seriennummer anlegen"},
        {102, "PSHLOESCHEN", Ctl::Button, "&Löschen", {70, 120}, {62, 12}, "Lösche Eintrag"},
        {103, "PSHOK", Ctl::Button, "&OK", {283, 120}, {53, 12}, "Ok Fenster schließen"},
    }};
    return s;
}

const FormSpec& DTADLGSERIE_VO::pageSpec()
{
    // The grid has the same size as its page, 326 by 89, so both must be changed together.
    static const FormSpec s{"TABSERIENNR", "DataWindow Caption", {0, 0}, {326, 89}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {326, 89}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

const std::vector<TableColumn>& DTADLGSERIE_VO::columns()
{
    // The ident is not among the columns, so the user cannot see what ties a record to its
    // position.
    static const std::vector<TableColumn> c{
        {"A_ANGEL", QStringLiteral("Datum:"), 13, true},
        {"A_SERIEN", QStringLiteral("Seriennummer:"), 28, true},
        {"A_HAENDLER", QStringLiteral("Händler / Bemerkung:"), 39, true},
    };
    return c;
}
