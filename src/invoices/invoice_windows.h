// The invoices library's part in the program: the invoice register window on the main menu's
// command "ZEZEDAZOSSUCHE" (one at a time), the payment-term texts on "MENRECHBEM", the deletion of
// old invoices on "ALTRECHDEL", the list of an order's invoices for the order window
// (OrderInvoices), and the from/to date dialog that the print of the invoices of a period asks for
// (DateRangePicker).
// Called once at start-up.
#pragma once

void registerInvoices();
