#include "invoices/invoice_windows.h"

#include "invoices/dlgrevonbis.h"

void registerInvoices()
{
    DateRangePicker::factory().install([](QWidget* owner) -> std::unique_ptr<DateRangePicker> {
        return std::make_unique<DLGREVONBIS>(owner);
    });
}
