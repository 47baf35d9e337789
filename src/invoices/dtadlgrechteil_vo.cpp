/*
 * Shows an invoice table as a grid on one tab page. DTADLGRECHTEIL_VO is the dialog and holds the
 * table, while TABRECHTEILBROWSER_VO supplies the layout and the columns of the page. The grid
 * works on the same table that the derived class scopes, so that scope decides which rows appear.
 */
#include "invoices/dtadlgrechteil_vo.h"

#include "db/documents/dbruriverw.h"
#include "platform/gui/gridbrowser.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& TABRECHTEILBROWSER_VO::spec()
{
    // The name GRDBROWSER is also passed to TablePage below and must be the same in both places.
    static const FormSpec s{"TABRECHTEILBROWSER", "DataWindow Caption", {0, 0}, {254, 152}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {254, 152}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

const std::vector<TableColumn>& TABRECHTEILBROWSER_VO::columns()
{
    static const std::vector<TableColumn> c{
        {"I_RECHNUM", QStringLiteral("Ruri.Nr.:"), 13},
        {"I_RURI_DAT", QStringLiteral("Ruri.-Dat:"), 12},
        {"I_KUNNR", QStringLiteral("Kund.-Nr:"), 10},
        {"I_KUNNAME", QStringLiteral("Kundenname:"), 27},
    };
    return c;
}

const FormSpec& DTADLGRECHTEIL_VO::spec()
{
    static const FormSpec s{"dtadlgRuriTeil_VO", "", {0, 0}, {275, 200}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {5, 7}, {261, 169}},
        {101, "PSHENDE", Ctl::Button, "&Schließen", {214, 180}, {53, 13}},
        {102, "PSHDRUCKEN", Ctl::Button, "RECHNUNGS-ANZEIGE", {6, 179}, {96, 13}},
    }};
    return s;
}

// The base is initialised before m_list, so *table() already refers to the server passed in or to
// the newly opened one.
DTADLGRECHTEIL_VO::DTADLGRECHTEIL_VO(QWidget* owner, std::unique_ptr<DBGRUNDSERVER> invoices)
    : DataDialog(spec(), owner, invoices ? std::move(invoices) : std::make_unique<dbRURIVerw>())
    , m_list(new TablePage(TABRECHTEILBROWSER_VO::spec(), *this, *table(), QStringLiteral("GRDBROWSER"),
                           TABRECHTEILBROWSER_VO::columns()))
{
    setWindowIcon(Kiv());
    addPage(QStringLiteral("TABRECHTEILBROWSER"), QStringLiteral("Tabelle"), m_list);
}
