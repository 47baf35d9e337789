// The order and offer heads "Miet_Auf.dbf" of the data folder: lookups by order number, the status
// words, the values of a new head and the due rule of standing orders.
#pragma once

#include "db/documents/dbmiet_auf_vo.h"
#include "db/documents/positioncopy.h"
#include "platform/runtime/date.h"

#include <QString>
#include <QStringList>
#include <vector>

class dbMiet_Auf : public dbMiet_Auf_VO {
public:
    explicit dbMiet_Auf(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                        Where at = Where::here());

    // By order number through MA03; the empty value when the number is blank or not found. The
    // current order is restored, the record pointer stays on the head found (or at the end).
    QString GetKundenNummer(const QString& auftrag);
    platform::runtime::Date GetAngebotsdatum(const QString& auftrag);
    QString GetKundenNachname(const QString& auftrag);
    // Whether the current head has a position; this object does not move.
    bool GetIstartikel();

    // The spare columns by what they hold.
    // A_LEER2: a standing order billed in arrears (the switch "rückwirkend").
    db::LogicField& billedInArrears() { return A_LEER2; }
    // A_LEER10: the home currency's short form when the order got its number.
    db::TextField& currency() { return A_LEER10; }

    // The status words in the order the pick list offers them, each blank-filled to 10 as stored.
    static const QStringList& statusWords();
    // "DAUER EIN" needs a customer number whose numeric value is not 0; every other word is free.
    static bool statusAllowed(const QString& status, const QString& kunNr);
    // A standing order is due when its due date (until when billed in arrears, else from) is set and
    // lies no more than noticeDays after today.
    static bool standingOrderDue(platform::runtime::Date from, platform::runtime::Date until, bool inArrears,
                                 int noticeDays, platform::runtime::Date today);
    // The current head is an active standing order ("DAUER EIN") that is due.
    bool isStandingOrderDue(platform::runtime::Date today);

    // The values of a head the order window appends.
    struct NewHead {
        QString auftrag;   // the next order number
        QString kunNr;     // empty: a person who is not a customer ("00000")
        QString name;
        QString vorname;
        QString currency;  // the home-currency text of the settings record
    };
    // Writes them into the current record, appended and locked by the caller; every other field
    // stays blank. False at the first refused write.
    bool writeNewHead(const NewHead& head, platform::runtime::Date today);

    // Customer record -> the head fields that hold the customer's address.
    static const std::vector<db::FieldCopy>& customerAddress();
};
