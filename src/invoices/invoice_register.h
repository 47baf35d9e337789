// Invoices made and removed in the register: a new invoice by hand for a customer of the customer
// file, and the deletion of an invoice with everything that belongs to it.
#pragma once

#include "db/documents/dbruriverw.h"

#include <QString>
#include <optional>

class InvoiceRegister {
public:
    // The customer of a new invoice as the customer picker hands it over.
    struct Customer {
        QString nummer;
        QString name;
        QString vorname;
    };

    // The register's name of a customer (I_KUNNAME, searched by I02): the last name with its
    // extension as the customer picker gives it, a blank and the first name, each trimmed, padded
    // or cut to 40 characters.
    static QString kunName(const QString& name, const QString& vorname);

    // Draws the next invoice number from the settings record (under its lock; a number that is
    // already in the register is refused there with a box) and appends the invoice to `invoices`,
    // which stands on it afterwards. When the record cannot be appended the number is given back;
    // when a later number was drawn meanwhile the gap is reported in a box. The new number, or
    // nullopt when no invoice was made.
    static std::optional<QString> appendByHand(dbRURIVerw& invoices, const Customer& customer);

    // Whether the quantities of deleted positions go back into stock.
    enum class Stock { Restore, Keep };

    // Deletes what belongs to the invoice `rechnum` once its register record is gone: its positions
    // (with Stock::Restore their articles' quantities go back into stock through BESTAND), its
    // dunning records and its confirmation texts. Each table is walked to collect the record numbers
    // first, then each record is deleted under its own lock; a record that cannot be locked stays.
    static void removeBelongings(const QString& rechnum, Stock stock = Stock::Restore);

    // The invoice `rechnum` was cancelled (`cancelled`) or its cancellation taken back. A cancelled
    // invoice sold nothing and is dunned no more: its articles go back into stock and its dunning
    // entries not yet settled (new ones, collection cases still open) are deleted; taken back, its
    // articles leave the stock again. The articles below their minimum stock (BESTAND's MELDUNG).
    static QString cancellationChanged(const QString& rechnum, bool cancelled);
};
