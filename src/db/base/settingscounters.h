// The number counters of the settings record: each holds the last number issued. A number is drawn
// under the record lock held across reading, adding one and writing back, so two stations never get
// the same number; it is handed out only once it is written and committed.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class SettingsCounters {
public:
    // The next invoice number, 9 digits with leading zeros. None when the record could not be locked
    // or written, when the invoice register cannot be searched, or when it already holds the number
    // (after the box "Rechnungsnummer schon vorhanden!"); the counter then keeps its value.
    static std::optional<QString> invoiceNumber();
    // Sets the invoice counter back to the number before `number` when `number` is still the last
    // one issued: for an invoice that was not made after all, so that it leaves no gap. False when
    // a later number was issued meanwhile or the record could not be locked.
    static bool giveBackInvoiceNumber(const QString& number);
    // The next delivery-note number, 9 digits with leading zeros.
    static std::optional<QString> deliveryNoteNumber();
    // The next order number; 0 when none could be issued.
    static double orderNumber();
    // The next article id.
    static std::optional<std::int64_t> articleId();

    // The largest number the 9-digit counters can hold; past it no number is issued.
    static constexpr std::int64_t kLargest = 999999999;
    // A text counter as a number: the value its leading digits spell, 0 for a blank one.
    static std::int64_t textCounterValue(const QString& stored);
    static QString nineDigits(std::int64_t number);
};
