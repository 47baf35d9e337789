// The invoices library's part in the program: the invoice register window on the main menu's
// command "ZEZEDAZOSSUCHE" (one at a time), the payment-term texts on "MENRECHBEM", and the
// from/to date dialog that the print of the invoices of a period asks for (DateRangePicker).
// Called once at start-up.
#pragma once

void registerInvoices();
