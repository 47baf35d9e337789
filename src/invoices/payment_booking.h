// The payments of an invoice register record: booking an amount (a negative one books a refund)
// and clearing every booking. The paid total is read after the record's lock was taken and written
// before it is released, so payments that two stations book on one invoice add up.
#pragma once

#include "db/base/dbgrundserver.h"
#include "platform/runtime/date.h"
#include "util/money.h"

#include <QString>
#include <optional>

class PaymentBooking {
public:
    // The amount typed into the booking line ("50", "50,00", "-12,5"); nullopt for a text that is
    // no amount. Blank is 0.
    static std::optional<Money> amount(const QString& text);

    // Adds `amount` to I_ZAHLT of the current invoice, dated `date` (I_R_BUCH), with the payment
    // method `art` (I_LEER2; an empty one keeps the last); the open difference I_DIFF becomes the
    // gross total less the paid total. False after a box, with nothing written, when the lock was
    // refused or when the paid total or the difference would not fit its field.
    static bool book(DBGRUNDSERVER& invoice, platform::runtime::Date date, Money amount, const QString& art);

    // Clears every booking: no date, nothing paid, I_LEER2 "GELÖSCHT" and no open difference, as
    // for an invoice on which nothing was ever booked. False when the lock was refused.
    static bool clear(DBGRUNDSERVER& invoice);
};
