// The print requests of the order window: the order itself (scope "1_MIET_AUFT") and an invoice
// made from it (scope "3_RURI_PAU_1"), which the invoice register prints alike. The document number
// travels as the search parameter of the "?" marks, the report variables as name and quoted value,
// so that nothing read from the tables or the settings can change an expression.
#pragma once

#include "shell/print_request.h"

class OrderPrints {
public:
    // The order `auftrag` (upper case, as stored) with the settings' currency, default rate and
    // order text.
    static PrintRequest order(const QString& auftrag);
    // The invoice `rechnum` with the settings' invoice text, whichever window prints it.
    static PrintRequest invoice(const QString& rechnum);
};
