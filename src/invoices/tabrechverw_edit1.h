// The edit page of the invoice register window: the current invoice in its bound controls, the
// booking line of a payment with its own commands ("Betrag BUCHEN", "Total löschen"), the currency
// beside every amount, and the grid of the positions, whose double click edits the position and
// whose context menu (MENDTARECHVERW) offers the position commands. Every other button runs the
// window's command of its name.
#pragma once

#include "db/documents/dbruriverw.h"
#include "platform/gui/form_page.h"
#include "platform/gui/gridbrowser.h"

class ContextMenu;

class TABRECHVERW_EDIT1 : public platform::gui::FormPage {
    Q_OBJECT
public:
    TABRECHVERW_EDIT1(platform::gui::CommandHost& window, dbRURIVerw& invoices);

    platform::gui::GridBrowser* grid() const { return m_grid; }
    ContextMenu* contextMenu() const { return m_menu; }

    // Books the amount of the booking line with its date and payment method, then empties amount
    // and method. A date that is no date is refused with a box; an amount of 0 books nothing.
    void PSHBUCHEN();
    // Clears every payment of the invoice after a question.
    void PSHBUCHEN_DEL();
    // The current invoice changed: the booking line is emptied, the currencies and the open amount
    // follow the invoice.
    void NOTIFY();
    // "Ausstehender Betrag": what the current invoice still asks, also before anything was paid.
    void showOpenAmount();
    // Today's date into an empty payment date.
    void EXPOSE();
    // A double click in the position grid: the window's PSHEDIT.
    void CELLDOUBLECLICK();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void emptyBookingLine();

    dbRURIVerw& m_invoices;
    platform::gui::GridBrowser* m_grid;
    ContextMenu* m_menu;
};
