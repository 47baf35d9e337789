/*
 * Builds the invoice register window from a form description and two pages. spec() goes to
 * DocumentWindow together with the table, and the list page's source and the edit page are then
 * made on that same table. The last step registers both pages with the frame, first the list and
 * then the edit page.
 */
#include "invoices/dtarechverw_vo.h"

#include "invoices/register_list_source.h"
#include "invoices/tabrechverw_browse_vo.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DTARECHVERW_VO::spec()
{
    // Made on the first call and kept for the whole run, so callers may hold its address, as
    // registerInvoices() does.
    static const FormSpec s{"dtaRuriVerw_VO", "R E C H N U N G S V  E R W AL T U N G", {0, 0}, {614, 317},
                            {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {5, 3}, {603, 267}},
        {101, "FIXEDINDEX", Ctl::FixedText, "Index: ", {144, 274}, {26, 12}},
        {102, "FIXEDSUCH", Ctl::FixedText, "Suchbegriff:", {9, 274}, {45, 12}},
        {103, "CMBINDEX", Ctl::ComboBox, "", {176, 273}, {106, 41}},
        {104, "SLESUCHE", Ctl::Edit, "", {56, 274}, {75, 12}, {}, kUpperCase},
        {105, "PSHENDE", Ctl::Button, "&Schließen ", {536, 296}, {58, 12}, "Fenster schließen"},
        {106, "PSHINFO", Ctl::Button, "I N F O !", {292, 274}, {53, 12}, "Allgemeine Rechnungsinformationen "},
    }};
    return s;
}

// The member initialisers call table() and invoices(), which work only because the DocumentWindow
// base is constructed before them. Both branches pass a dbRURIVerw, which the static_cast in
// invoices() relies on.
DTARECHVERW_VO::DTARECHVERW_VO(WINSHELL* owner, std::unique_ptr<dbRURIVerw> invoices)
    : DocumentWindow(owner, spec(), invoices ? std::move(invoices) : std::make_unique<dbRURIVerw>(),
                     QStringLiteral("TABRECHVERW_BROWSE"), QStringLiteral("TABRECHVERW_EDIT1"))
    , m_list(new TablePage(TABRECHVERW_BROWSE_VO::spec(), *this, std::make_unique<RegisterListSource>(table()),
                           QStringLiteral("GRDBROWSER"), TABRECHVERW_BROWSE_VO::columns()))
    , m_edit(new TABRECHVERW_EDIT1(*this, this->invoices()))
{
    setWindowIcon(Kiv());
    // The page names repeat the two strings handed to DocumentWindow above; change them together.
    addPage(QStringLiteral("TABRECHVERW_BROWSE"), QStringLiteral("F1 Tabelle"), m_list, PageKind::List,
            QStringLiteral("Rechnungsbearbeitung"));
    addPage(QStringLiteral("TABRECHVERW_EDIT1"), QStringLiteral("F2  Grunddaten"), m_edit, PageKind::Edit,
            QStringLiteral("Rechnungsgrunddaten"));
}
