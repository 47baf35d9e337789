/*
 * Turns typed amounts into Money and keeps the paid total and open difference of an invoice in
 * step. Booking and clearing both go through RecordWriter::update, whose callback supplies the
 * field changes. Booking reads the current totals inside that callback and checks them against the
 * field widths before it offers any change.
 */
#include "invoices/payment_booking.h"

#include "orders/fixed_point.h"
#include "platform/gui/field_text.h"
#include "platform/gui/message_service.h"
#include "shell/record_writer.h"

using platform::dataserver::FieldValue;
using platform::gui::FieldChange;

std::optional<Money> PaymentBooking::amount(const QString& text)
{
    static const platform::dataserver::FieldSpec kAmount{{}, 'N', 12, 2};
    const QString trimmed = text.trimmed();
    // Blank is settled before the parser sees it, so nullopt is left for text that cannot be read
    // as a number.
    if (trimmed.isEmpty())
        return Money();
    const auto value = platform::gui::FieldText::read(trimmed, kAmount);
    if (!value)
        return std::nullopt;
    return Money::of(value->toNumber());
}

bool PaymentBooking::book(DBGRUNDSERVER& invoice, platform::runtime::Date date, Money amount, const QString& art)
{
    // Compares whole cents with the width the table itself gives for the field, so no limit is
    // fixed here.
    const auto fits = [&invoice](const char* field, Money value) {
        return orders::FixedPoint::fits(value.cents(), invoice.FIELDLEN(QString::fromLatin1(field)), 2);
    };
    bool tooLarge = false;
    const bool written = RecordWriter(invoice).update([&] {
        // With gross 100.00 and 30.00 paid, booking 50.00 gives 80.00 paid and 20.00 open; booking
        // -10.00 instead gives 20.00 and 80.00.
        const Money paid = Money::of(invoice.FIELDGET("I_ZAHLT").toNumber()) + amount;
        const Money gross = Money::of(invoice.FIELDGET("I_BRU_RURI").toNumber());
        tooLarge = !fits("I_ZAHLT", paid) || !fits("I_DIFF", gross - paid);
        // An empty list changes no field. `tooLarge` carries the reason out of the callback, as
        // the result of update() does not tell it.
        if (tooLarge)
            return std::vector<FieldChange>{};
        std::vector<FieldChange> changes{{QStringLiteral("I_R_BUCH"), FieldValue(date)},
                                         {QStringLiteral("I_ZAHLT"), FieldValue(paid.value())},
                                         {QStringLiteral("I_DIFF"), FieldValue((gross - paid).value())}};
        if (!art.trimmed().isEmpty())
            changes.push_back({QStringLiteral("I_LEER2"), FieldValue(art.trimmed())});
        return changes;
    });
    if (!written)  // the lock given up on, or the record deleted elsewhere
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Die Zahlung wurde nicht gebucht."));
    else if (tooLarge)
        platform::gui::infoBox(QStringLiteral("INFO"),
                               QStringLiteral("Der Betrag wurde nicht gebucht: die gezahlte Summe oder der offene Betrag "
                                              "hätte mehr Stellen, als das Feld fasst (höchstens %1).")
                                   .arg(QString::fromStdString(
                                       orders::FixedPoint::german(orders::FixedPoint::largest(invoice.FIELDLEN("I_ZAHLT"), 2), 2))));
    return written && !tooLarge;
}

bool PaymentBooking::clear(DBGRUNDSERVER& invoice)
{
    // The difference becomes 0, not the gross total. The next booking works it out afresh: 40.00
    // on a gross of 100.00 leaves 60.00 open.
    return RecordWriter(invoice).update([] {
        return std::vector<FieldChange>{{QStringLiteral("I_R_BUCH"), FieldValue(platform::runtime::Date())},
                                        {QStringLiteral("I_ZAHLT"), FieldValue(0.0)},
                                        {QStringLiteral("I_LEER2"), FieldValue(QStringLiteral("GELÖSCHT"))},
                                        {QStringLiteral("I_DIFF"), FieldValue(0.0)}};
    });
}
