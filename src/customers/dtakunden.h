// The customer window: the customer table as a list with search as you type, the master data, five
// customer-specific article prices, a remark and a special invoice text, each on a page. New
// customers and their numbers, the salutation and the article of a special price are picked here;
// deleting and printing go through the data-window menu.
#pragma once

#include "customers/dtakunden_vo.h"

class DTAKUNDEN : public DTAKUNDEN_VO {
    Q_OBJECT
public:
    explicit DTAKUNDEN(WINSHELL* owner, std::unique_ptr<dbkunden> customers = nullptr);

    // The print request "1_KUNDE" for the current customer to the main window.
    void PSHDRUCKEN() override;
    // A new customer with a number the user confirms (master-data page only).
    void NEUEINGABE() override;
    // Another number for the current customer.
    void PSHKNR();
    void PSHANREDE();
    // The article of special-price slot 1 to 5, from the article picker.
    void PSHP(int slot);
    // Both select the master-data page.
    void CHANGE_EDITWIN();
    void KUNDENTABEDIT1();
    // The list's search in the table's current order.
    bool SEEKVALUE(DBGRUNDSERVER& table, const QString& text);

protected:
    // Two questions, then the current customer is deleted; its orders and invoices keep its number.
    void PSHLOESCHEN() override;
    // The keys of the list's search field (EVENTHANDLER): the arrow and page keys move the list,
    // Return and Escape do nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
