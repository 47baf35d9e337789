// What the document prints read and write before their report runs: the invoice date stamped, the
// delivery note's number drawn from the settings record, the confirmation of an invoice looked up,
// the invoices of a booking period collected. Each opens its own table objects and closes them.
#pragma once

#include "platform/runtime/date.h"

#include <QString>
#include <QStringList>

class DocumentStamps {
public:
    enum class Stamp {
        Missing,  // no invoice of that number
        Kept,     // the invoice has its date already
        Stamped,  // the invoice was dated as given
        Refused,  // its record lock was refused: nothing written
    };
    // An invoice without a date gets `today`, under the lock of its record.
    static Stamp stampInvoiceDate(const QString& number, platform::runtime::Date today);
    // Takes a stamped date back when the invoice still holds it: the invoice was not printed.
    static bool unstampInvoiceDate(const QString& number, platform::runtime::Date stamped);

    enum class DeliveryNote {
        Missing,   // no invoice of that number
        Ready,     // the invoice has its delivery-note number and date
        Refused,   // the invoice's record lock was refused: nothing written
        NoNumber,  // the settings record's lock was refused: nothing written, the invoice released
    };
    // An invoice without a delivery-note number gets the next one of S_LIEFER, and a delivery-note
    // date of `today` when it has none. The invoice's lock is taken first and held while the
    // settings record is locked, counted on and released, so that two stations never give one
    // number twice nor one invoice two numbers.
    static DeliveryNote prepareDeliveryNote(const QString& number, platform::runtime::Date today);

    // Whether the invoice has an order confirmation.
    static bool confirmationExists(const QString& number);

    // The numbers of the invoices whose payment booking date lies from `from` (empty: from the
    // lowest, undated ones included) to `to`, in booking order; at most `limit`, and `more` tells
    // whether further ones were left out.
    static QStringList bookedInvoices(platform::runtime::Date from, platform::runtime::Date to, int limit, bool& more);
};
