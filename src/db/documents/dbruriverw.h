// The invoice register "RECHVERW.DBF" of the data folder: lookups by invoice number.
#pragma once

#include "db/documents/dbruriverw_vo.h"
#include "platform/runtime/date.h"
#include "util/money.h"

#include <QString>

class dbRURIVerw : public dbRuriVerw_VO {
public:
    explicit dbRURIVerw(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                        Where at = Where::here());

    // By invoice number through I03; the field as stored, or the empty value when the number is
    // blank or not found. The current order is restored, the record pointer stays on the invoice
    // found (or at the end).
    QString GetKundenNummer(const QString& rechnum);
    platform::runtime::Date GetZezedazosDatum(const QString& rechnum);
    QString GetLieferscheinNummer(const QString& rechnum);
    platform::runtime::Date GetLIeferscheinDatum(const QString& rechnum);
    QString GetLieferscheinKundenNummer(const QString& rechnum);
    QString GetBestaetigungsKundenNummer(const QString& rechnum);
    // The confirmation's customer number, as GetBestaetigungsKundenNummer.
    QString GetBestaetigungsNummer(const QString& rechnum);
    // Whether the current invoice has a position; this object does not move.
    bool GetIstartikel();

    // The spare columns by what they hold.
    // I_LEER2: the payment kind of the last booking; "GELÖSCHT" once the bookings were cleared.
    db::TextField& paymentKind() { return I_LEER2; }
    // I_LEER6: the caption printed in front of the credit; it always begins with "-".
    db::TextField& creditCaption() { return I_LEER6; }
    // I_LEER7: the cancellation date; empty while the invoice is not cancelled.
    db::DateField& cancellationDate() { return I_LEER7; }
    const db::DateField& cancellationDate() const { return I_LEER7; }
    // I_EXPORT: the first day of the period an invoice made from an order bills.
    db::DateField& billedFrom() { return I_EXPORT; }
    // I_IMPORT: the last day of that period.
    db::DateField& billedUntil() { return I_IMPORT; }

    // What an invoice still asks of its customer: nothing once it is cancelled (I_LEER7); the open
    // difference I_DIFF once a payment was booked (I_R_BUCH; negative when it was overpaid); before
    // that, while I_DIFF stays 0, its gross total (the credit already taken off) less what was paid.
    static Money openAmount(platform::runtime::Date cancelled, platform::runtime::Date booked, double gross,
                            double paid, double diff);
    // The open amount of the current invoice.
    Money openAmount() const;
    bool cancelled() const { return !cancellationDate().value().isEmpty(); }
    // Whether the invoice of that number is cancelled (found by I03, as the Get... lookups).
    bool cancelled(const QString& rechnum);
};
