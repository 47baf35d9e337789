// The list of the invoices made from one order (DTADLGRECHTEIL) as the order window sees it: made
// through its factory with the order's values, shown modally. The invoices library installs the
// dialog as the maker; tests install scripted ones. It writes nothing and hands nothing back.
#pragma once

#include "shell/picker_factory.h"

#include <QString>

class QWidget;

struct OrderInvoicesRequest {
    QWidget* owner = nullptr;
    QString auftrag;  // the order number
    QString kunNr;
    QString kunName;
    QString rechModi;  // the order's mode text
    QString modus;     // "AUFTRAG" from the order window
};

class OrderInvoices {
public:
    virtual ~OrderInvoices() = default;
    virtual void Show() = 0;

    using Factory = PickerFactory<OrderInvoices, class NoOrderInvoices, const OrderInvoicesRequest&>;
    static Factory& factory();
};

// What a window gets while no list is installed: it shows nothing.
class NoOrderInvoices : public OrderInvoices {
public:
    void Show() override {}
};
