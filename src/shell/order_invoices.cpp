/*
 * Keeps the process-wide factory for invoice lists, created on the first call.
 */
#include "shell/order_invoices.h"

OrderInvoices::Factory& OrderInvoices::factory()
{
    static Factory factory;
    return factory;
}
