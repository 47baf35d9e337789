/*
 * Carries addresses between orders and the customer table in both directions over a single field
 * map: forwards when an order is appended, backwards when a customer record is corrected or
 * created. Each function opens its own customer table and closes it before returning. The orders
 * table belongs to the caller, and apart from the append its current record is the one used.
 */
#include "orders/order_customer.h"

#include "customers/customer_numbers.h"
#include "db/documents/positioncopy.h"
#include "db/master/dbkunden.h"
#include "platform/gui/message_service.h"
#include "shell/record_writer.h"

using platform::dataserver::FieldValue;
using platform::dataserver::Notification;

namespace {

const QString kNoCustomer = QStringLiteral("00000");

// The order's address in the customer's fields, each cut to its field.
std::vector<platform::gui::FieldChange> addressOf(dbMiet_Auf& orders, dbkunden& customers)
{
    std::vector<platform::gui::FieldChange> changes;
    // The map is laid out from customer to order, so it is read backwards here: the value comes
    // from `to` and goes into `from`.
    for (const db::FieldCopy& field : dbMiet_Auf::customerAddress()) {
        const QString value = orders.FIELDGET(field.to).toText();
        changes.push_back({QString::fromLatin1(field.from), value.left(customers.FIELDLEN(field.from))});
    }
    return changes;
}

bool seekCustomer(dbkunden& customers, const QString& nummer)
{
    customers.SETORDER(QStringLiteral("K01"));
    // A blank number is not sought and counts as no customer.
    return !nummer.trimmed().isEmpty() && customers.SEEK(FieldValue(nummer.toUpper()), false);
}

} // namespace

bool OrderCustomer::appendOrder(dbMiet_Auf& orders, const dbMiet_Auf::NewHead& head, platform::runtime::Date today)
{
    // Held back while the record is appended and filled; a single notice follows at the end, sent
    // after a refused append too.
    orders.SuspendNotification();
    bool appended = orders.append();
    if (appended) {
        orders.writeNewHead(head, today);
        dbkunden customers;
        // Without a matching customer the order is still kept, just without a copied address.
        if (seekCustomer(customers, head.kunNr))
            db::PositionCopy::copyFields(customers, orders, dbMiet_Auf::customerAddress());
        customers.Close();
        orders.Commit();
        orders.Skip(0);
        orders.UNlock();
    }
    orders.ResetNotification();
    orders.server().notify(appended ? Notification::RecordAppended : Notification::RecordMoved);
    return appended;
}

void OrderCustomer::correctCustomer(dbMiet_Auf& orders)
{
    dbkunden customers;
    if (seekCustomer(customers, orders.A_KUN_NR.value())) {
        if (RecordWriter(customers).write(addressOf(orders, customers)))
            platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Daten wurden übertragen."));
    } else {
        platform::gui::infoBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Kunde ist nicht mehr in Kundendatei."));
        // Only the number is replaced; the address fields of the order stay as they are.
        RecordWriter(orders).write(QStringLiteral("A_KUN_NR"), kNoCustomer);
    }
    customers.Close();
}

QString OrderCustomer::KUNDEN_NEU(dbMiet_Auf& orders, QWidget* owner)
{
    dbkunden customers;
    QString nummer = kNoCustomer;
    if (CustomerNumbers::appendNew(customers, owner) != 0) {
        // Relies on appendNew leaving the new customer as the current record, which the address is
        // then written to.
        nummer = customers.K_NUMMER.value();
        RecordWriter(customers).write(addressOf(orders, customers));
    }
    customers.Close();
    return nummer;
}

std::optional<QString> OrderCustomer::customerName(const QString& nummer)
{
    dbkunden customers;
    std::optional<QString> name;
    if (seekCustomer(customers, nummer))
        name = customers.K_NACHNAME.value().trimmed() + QLatin1Char(' ') + customers.K_VORNAME.value().trimmed();
    customers.Close();
    return name;
}
