// The invoices library's part in the program: the from/to date dialog that the print of the
// invoices of a period asks for (DateRangePicker). Called once at start-up.
#pragma once

void registerInvoices();
