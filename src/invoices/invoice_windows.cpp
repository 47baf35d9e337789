/*
 * Connects the invoice windows to the shell, so that other code reaches them through factories and
 * command names without including their classes. registerInvoices() only stores functions; a
 * window or dialog is built when its factory or command is used. An order's list takes one step
 * more: the factory wraps the request, and Show() builds the dialog from it.
 */
#include "invoices/invoice_windows.h"

#include "invoices/dlgdtarechbem.h"
#include "invoices/dlgrevonbis.h"
#include "invoices/dtadlgrechteil.h"
#include "invoices/dtarechverw.h"
#include "invoices/ruri_del_mehr.h"
#include "shell/order_invoices.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

namespace {

// The list of an order's invoices as the order window asks for it.
class OrderInvoicesDialog : public OrderInvoices {
public:
    // The request is copied, because Show() runs after the factory call that passed it by
    // reference.
    explicit OrderInvoicesDialog(const OrderInvoicesRequest& request) : m_request(request) {}
    void Show() override
    {
        DTADLGRECHTEIL dialog(m_request.owner, nullptr,
                              {m_request.auftrag, m_request.kunNr, m_request.kunName, m_request.rechModi, m_request.modus});
        dialog.Show();
    }

private:
    OrderInvoicesRequest m_request;
};

} // namespace

void registerInvoices()
{
    OrderInvoices::factory().install([](const OrderInvoicesRequest& request) -> std::unique_ptr<OrderInvoices> {
        return std::make_unique<OrderInvoicesDialog>(request);
    });
    DateRangePicker::factory().install([](QWidget* owner) -> std::unique_ptr<DateRangePicker> {
        return std::make_unique<DLGREVONBIS>(owner);
    });
    WindowCommands::standard().add(QStringLiteral("ZEZEDAZOSSUCHE"), [](WINSHELL& shell) {
        // The check comes before the window is created, so a refused command builds nothing.
        if (shell.singleWindowFree(QStringLiteral("DTARECHVERW")))
            shell.showChild(new DTARECHVERW(&shell));
    }, &DTARECHVERW_VO::spec());
    WindowCommands::standard().add(QStringLiteral("ALTRECHDEL"), [](WINSHELL& shell) {
        RURI_DEL_MEHR(&shell, 1, QStringLiteral("Sie haben Altrechnungen. Löschen Sie nicht mehr benötigte Rechnungen."));
    });
    WindowCommands::standard().add(QStringLiteral("MENRECHBEM"), [](WINSHELL& shell) {
        // The dialog lives on the stack and is gone when the command returns.
        DLGDTARECHBEM dialog(&shell);
        dialog.setWindowTitle(QStringLiteral(" ZAHLUNGSBEMERKUNG "));
        dialog.Show();
    });
}
