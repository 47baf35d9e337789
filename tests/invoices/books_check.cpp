/*
 * Works out a second time, from the tables themselves, what the invoice register, the dunning
 * entries, the stock and the invoice overview should show, and reports each difference as a line
 * of text. An empty list means that the books agree. The four checks do not depend on each other:
 * each opens its tables, walks through them and closes them again. Payments and goods received are
 * compared with m_paid and m_received, which Books holds apart from the tables.
 */
#include "books_check.h"

#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "db/master/dbbestand.h"
#include "db/settings/dbmahnung.h"
#include "invoices/dlgrech_info.h"
#include "platform/gui/field_edit.h"

#include <cmath>

namespace telv::test {

using platform::runtime::Date;

namespace {

QString text(Money amount)
{
    return QString::number(amount.value(), 'f', 2);
}

// Each live invoice of the register, current in `invoices` while `visit` runs.
template <class Visit>
void forEachInvoice(dbRURIVerw& invoices, Visit visit)
{
    // The loop steps on from the current record, so `visit` may read the fields but must not move
    // `invoices`.
    for (invoices.GoTop(); !invoices.EoF(); invoices.Skip(1))
        visit(invoices.I_RECHNUM.value().trimmed());
}

bool isCancelled(const dbRURIVerw& invoices)
{
    // I_LEER7 holds the date of the cancellation and is empty for a valid invoice.
    return !invoices.I_LEER7.value().isEmpty();
}

// An amount as the overview shows it ("1026,36").
Money shownAmount(const QString& shown)
{
    QString number = shown.trimmed();
    // The thousands points have to go before the comma becomes a point: "1.026,36" turns into
    // "1026.36". The other way round the decimal point would be removed too, leaving 102636.
    number.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return Money::of(number.toDouble());
}

} // namespace

// Checks each invoice, cancelled ones included, against the sums that must hold between its own
// fields. Net 100, VAT 19 and a credit of 10 must give a gross of 109.
QStringList Books::invoices() const
{
    QStringList wrong;
    dbRURIVerw invoices;
    forEachInvoice(invoices, [&](const QString& number) {
        const auto money = [](const db::NumberField& field) { return Money::of(field.value()); };
        const Money gross = money(invoices.I_BRU_RURI);
        const Money credit = money(invoices.I_GUTSCHR);
        const Money vat = money(invoices.I_S1_MWST) + money(invoices.I_S2_MWST) + money(invoices.I_S3_MWST)
                          + money(invoices.I_S4_MWST) + money(invoices.I_S5_MWST);
        const Money paid = money(invoices.I_ZAHLT);
        // The difference stays 0 until the invoice is booked or something has been paid. With a
        // gross of 119, an unbooked invoice without payment must show 0, one with 100 paid 19, and
        // one booked without payment 119.
        const bool booked = !invoices.I_R_BUCH.value().isEmpty() || !paid.isZero();
        const Money diff = booked ? gross - paid : Money();
        if (credit < Money())
            wrong << number + QStringLiteral(": credit ") + text(credit) + QStringLiteral(" below 0");
        if (gross != money(invoices.I_NET_RURI) + vat - credit)
            wrong << number + QStringLiteral(": gross ") + text(gross) + QStringLiteral(", net + VAT - credit ")
                         + text(money(invoices.I_NET_RURI) + vat - credit);
        // An invoice that m_paid does not know counts as unpaid, so a payment in the register that
        // was never booked is reported.
        if (paid != m_paid.value(number))
            wrong << number + QStringLiteral(": paid ") + text(paid) + QStringLiteral(", booked ") + text(m_paid.value(number));
        if (money(invoices.I_DIFF) != diff)
            wrong << number + QStringLiteral(": I_DIFF ") + text(money(invoices.I_DIFF)) + QStringLiteral(", should be ")
                         + text(diff);
    });
    invoices.Close();
    return wrong;
}

// Two passes: the first collects the cancelled invoices with their dates, the second looks at the
// entries that belong to them. Entries of valid invoices are passed over.
QStringList Books::dunning() const
{
    QStringList wrong;
    QHash<QString, Date> cancelled;
    {
        dbRURIVerw invoices;
        forEachInvoice(invoices, [&](const QString& number) {
            if (isCancelled(invoices))
                cancelled.insert(number, invoices.I_LEER7.value());
        });
        invoices.Close();
    }
    dbMahnung entries;
    for (entries.GoTop(); !entries.EoF(); entries.Skip(1)) {
        const QString number = entries.RECHNR.value().toText().trimmed();
        if (!cancelled.contains(number))
            continue;
        const QString flag = entries.BE_FLAG.value().toText().trimmed();
        const QString entry = number + QStringLiteral(" (cancelled): entry ") + entries.MAHN_ID.value().toText().trimmed();
        // An empty flag and Z both mean that the entry is still open, which it may not be once its
        // invoice is cancelled.
        if (flag.isEmpty() || flag == QLatin1String("Z"))
            wrong << entry + QStringLiteral(" still to be settled");
        // The day of the cancellation counts as too late: for an invoice cancelled on the 10th, an
        // entry of the 9th passes and one of the 10th is reported.
        if (entries.M_PRN.value().toDate() >= cancelled.value(number))
            wrong << entry + QStringLiteral(" made after the cancellation");
    }
    entries.Close();
    return wrong;
}

// Compares the stock of each article in m_received with receipts less sales plus returns. Articles
// outside m_received are not looked at.
QStringList Books::stock() const
{
    QHash<QString, bool> cancelled;
    {
        dbRURIVerw invoices;
        forEachInvoice(invoices, [&](const QString& number) { cancelled.insert(number, isCancelled(invoices)); });
        invoices.Close();
    }
    QHash<double, double> sold;
    QHash<double, double> returned;
    {
        dbRuri_Art positions;
        for (positions.GoTop(); !positions.EoF(); positions.Skip(1)) {
            const QString number = positions.A_RECHNR.value().trimmed();
            if (!cancelled.contains(number))
                continue;
            // A position of a cancelled invoice is added to both sums and so cancels itself out.
            // Missing articles start at 0 in either hash.
            sold[positions.A_ART_ID.value()] += positions.A_ANZAHL.value();
            if (cancelled.value(number))
                returned[positions.A_ART_ID.value()] += positions.A_ANZAHL.value();
        }
        positions.Close();
    }
    QStringList wrong;
    dbBESTAND stock;
    for (auto it = m_received.begin(); it != m_received.end(); ++it) {
        const double artId = it.key();
        if (!stock.seekArticle(artId)) {
            wrong << QStringLiteral("article %1: no stock record").arg(artId);
            continue;
        }
        // B_LA_GRUND is what came in and B_LA_IST what has gone out. With 10 received, 4 sold and
        // 1 of those returned, 10 - 4 + 1 = 7 are expected, so the record must hold 10 and 3.
        const double onHand = stock.B_LA_GRUND.value().toNumber() - stock.B_LA_IST.value().toNumber();
        const double expected = it.value() - sold.value(artId) + returned.value(artId);
        // The quantities are floating point numbers, so differences up to 0.005 are taken as
        // rounding.
        if (std::abs(stock.B_LA_GRUND.value().toNumber() - it.value()) > 0.005 || std::abs(onHand - expected) > 0.005)
            wrong << QStringLiteral("article %1: received %2 and %3 in stock, should be %4 and %5")
                         .arg(artId)
                         .arg(stock.B_LA_GRUND.value().toNumber())
                         .arg(onHand)
                         .arg(it.value())
                         .arg(expected);
    }
    stock.Close();
    return wrong;
}

// Adds up the register by itself and then lets the overview dialog do the same for the same
// period, so the two results come about independently.
QStringList Books::overview() const
{
    const Date from = Date::fromYmd(2000, 1, 1);
    const Date to = Date::fromYmd(2099, 12, 31);
    int counted = 0;
    Money open;
    Money booked;
    {
        dbRURIVerw invoices;
        forEachInvoice(invoices, [&](const QString&) {
            const Date dated = invoices.I_RURI_DAT.value();
            // This return leaves only the visit of one invoice; the walk goes on. Cancelled and
            // undated invoices count in neither the number nor the sums.
            if (isCancelled(invoices) || dated.isEmpty() || dated < from || dated > to)
                return;
            ++counted;
            open += Money::of(invoices.I_BRU_RURI.value()) - Money::of(invoices.I_ZAHLT.value());
            booked += Money::of(invoices.I_ZAHLT.value());
        });
        invoices.Close();
    }
    DLGRECH_INFO info(nullptr);
    const auto field = [&info](const char* name) { return info.control<platform::gui::FieldEdit>(QString::fromLatin1(name)); };
    // The period has to be in the fields before PSHUMSATZ, which fills the fields read below.
    field("SLEVON")->setText(QString::fromStdString(from.toGerman()));
    field("SLEBIS")->setText(QString::fromStdString(to.toGerman()));
    info.PSHUMSATZ();
    QStringList wrong;
    // The overview splits its invoices over three counters; their sum must equal the number from
    // the register.
    const int shownCount = field("SLEBEZ")->text().toInt() + field("SLETWB")->text().toInt() + field("SLEUNB")->text().toInt();
    if (shownCount != counted)
        wrong << QStringLiteral("overview: %1 invoices counted, the register holds %2").arg(shownCount).arg(counted);
    // Compared as amounts and not as texts, so separators in the shown number make no difference.
    if (shownAmount(field("SLEGESUNB")->text()) != open)
        wrong << QStringLiteral("overview: open ") + field("SLEGESUNB")->text() + QStringLiteral(", the register ") + text(open);
    if (shownAmount(field("SLEGESBEZ")->text()) != booked)
        wrong << QStringLiteral("overview: booked ") + field("SLEGESBEZ")->text() + QStringLiteral(", the register ")
                     + text(booked);
    return wrong;
}

} // namespace telv::test
