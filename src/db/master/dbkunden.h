// The customer table "KUNDEN.dbf" of the data folder, with the surname lookup of the PDF names, the
// customer-number rules and the customer's special prices.
#pragma once

#include "db/master/dbkunden_vo.h"

#include <optional>

class dbkunden : public dbkunden_vo {
public:
    static constexpr int kNumberWidth = 5;
    static constexpr int kHighestNumber = 99999;
    static constexpr int kPriceSlots = 5;

    explicit dbkunden(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                      Where at = Where::here());

    // The surname (40 characters, blanks kept) of the customer with that number, or an empty text.
    // Leaves the active order as it was and the record pointer on the customer (at the end when
    // there is none); an empty number moves nothing.
    QString GetNachname(const QString& nummer);
    // The lookup proper. Requires: order K01 active.
    QString SeekNachname(const QString& nummer);

    // A number as stored: five digits with leading zeros.
    static QString numberText(int number);
    // The highest number in K01 plus one; empty when 99999 is taken. Position and order are kept.
    QString proposedNumber();
    // Whether an exact seek in K01 finds the number (filled to five digits). Position and order kept.
    bool numberTaken(int number);

    // Giving a number: under the table's file lock the number is looked up once more, so that two
    // stations that were both offered it cannot both take it, and written before the lock ends.
    enum class NumberWrite { Written, Taken, Failed };
    // Appends a customer with that number; the new record is current.
    NumberWrite appendNumbered(int number);
    // Gives the current customer that number.
    NumberWrite renumber(int number);

    // The price agreed with customer `nummer` for the article: the first of the five slots that holds
    // the article number; none when there is no such customer or slot, or its price is 0.
    std::optional<double> specialPrice(const QString& nummer, const QString& articleNumber);
    // Writes slot 1..5 of the current record under its lock, texts cut to their fields' widths.
    bool setSpecialPrice(int slot, const QString& articleNumber, const QString& shortText, double price);

private:
    template <typename Lookup>
    auto keepingPosition(Lookup lookup);
    // Runs `write` under the file lock unless the number is taken.
    template <typename Write>
    NumberWrite underFileLock(int number, Write write);
};
