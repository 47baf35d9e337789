// The books of a data folder checked against what they must add up to, for flow tests to run after
// every step. Each check reads the tables through the program's own table classes and the overview
// through its dialog, and returns one line for each thing that does not add up: empty when the books
// are right.
//
//   Books books;
//   books.received(11, 10);                      // goods received of an article, as the test books them
//   books.paid(number, Money::of(100));          // every payment the test books
//   EXPECT_TRUE(books.check().isEmpty()) << books.check().join('\n').toStdString();
#pragma once

#include "util/money.h"

#include <QHash>
#include <QStringList>

namespace telv::test {

class Books {
public:
    void paid(const QString& rechnum, Money amount) { m_paid[rechnum] += amount; }
    void received(double artId, double quantity) { m_received[artId] += quantity; }

    // Every invoice: its gross total is its net plus its VAT less its credit (never negative); what
    // it has paid is what the test booked on it; its open difference I_DIFF is 0 while no payment
    // was booked, else the gross less what is paid.
    QStringList invoices() const;
    // A cancelled invoice has no dunning entry still to be settled and none made after it was
    // cancelled.
    QStringList dunning() const;
    // Every article whose receipts the test booked: its stock is what was received, less what the
    // invoices sold, plus what cancelled invoices gave back.
    QStringList stock() const;
    // The overview over every invoice date: each invoice not cancelled is counted once, and the open
    // and booked amounts are the sums of the register.
    QStringList overview() const;

    QStringList check() const { return invoices() + dunning() + stock() + overview(); }

private:
    QHash<QString, Money> m_paid;
    QHash<double, double> m_received;
};

} // namespace telv::test
