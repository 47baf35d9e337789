// A new invoice made from an order: the next invoice number, the register record with the order's
// customer and totals, and a copy of every order position with the rental period filled into its
// text. Either the whole invoice is written or none of it stays behind.
#pragma once

#include <QString>

namespace orders {

class InvoiceFromOrder {
public:
    // Makes the invoice from the order `auftrag` and returns its number (9 digits); empty when no
    // invoice was made. The order is sought before a number is drawn, so a missing order (no box)
    // uses up no number. Refused with a box: an order with more than five VAT rates, and an invoice
    // number the register already holds ("ACHTUNG!!!"). A refused settings lock or register append
    // ends it after the table layer's question. When a position cannot be written, what was
    // written is deleted again and the number given back when no later one was issued.
    static QString make(const QString& auftrag);
};

} // namespace orders
