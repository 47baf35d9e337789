/*
 * Describes the window frame and builds the list page and the edit page on one order table. The
 * base class receives the table first, either the one passed in or a new one, and both pages are
 * then made from table(), so they follow the same current record.
 */
#include "orders/dtamiet_auft_vo.h"

#include "orders/tabauf_browse_vo.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DTAMIET_AUFT_VO::spec()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const FormSpec s{"dtaMiet_Auft_VO", "DataWindow Caption", {3, 2}, {609, 300}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {3, 1}, {601, 257}},
        {101, "SLESUCHE", Ctl::Edit, "", {56, 262}, {76, 12}, {}, kUpperCase},
        {102, "CMBINDEX", Ctl::ComboBox, "", {176, 262}, {106, 32}},
        {103, "FIXEDINDEX", Ctl::FixedText, "Index: ", {145, 262}, {26, 12}},
        {104, "FIXEDSUCH", Ctl::FixedText, "Suchbegriff:", {10, 262}, {45, 12}},
        {105, "PSHENDE", Ctl::Button, "&Schließen ", {532, 284}, {58, 12}, "Fenster schließen"},
    }};
    return s;
}

DTAMIET_AUFT_VO::DTAMIET_AUFT_VO(WINSHELL* owner, std::unique_ptr<dbMiet_Auf> orders)
    : DocumentWindow(owner, spec(), orders ? std::move(orders) : std::make_unique<dbMiet_Auf>(),
                     QStringLiteral("TABAUF_BROWSE"), QStringLiteral("TABAUF_EDIT1"))
    , m_list(new TablePage(TABAUF_BROWSE_VO::spec(), *this, table(), QStringLiteral("GRDBROWSER"),
                           TABAUF_BROWSE_VO::columns()))
    , m_edit(new TABAUF_EDIT1(*this, table().server()))
{
    setWindowIcon(Kiv());
    // The page names must match those given to the base class above and those the commands pass to
    // pages().select().
    addPage(QStringLiteral("TABAUF_BROWSE"), QStringLiteral("F1 Tabelle"), m_list, PageKind::List,
            QStringLiteral("Auftragsbearbeitung"));
    addPage(QStringLiteral("TABAUF_EDIT1"), QStringLiteral("F2 Angebots-Auftragsanzeige"), m_edit, PageKind::Edit,
            QStringLiteral("Auftragsanzeige"));
}
