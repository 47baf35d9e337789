// An order's copy of its customer's address: a new order takes it from the customer record, the
// correction writes it back, and a person outside the customer file becomes a customer with a new
// number. The order holds the address in fields of other names (the country in A_ART_NR, the
// postcode in A_KURZTEXT, the street in A_INTERNET ...); back in the customer record each value is
// cut to the customer field's width.
#pragma once

#include "db/documents/dbmiet_auf.h"

#include <optional>

class QWidget;

class OrderCustomer {
public:
    // Appends the new order (NEU_PAUSCHAL) with the address of the customer with the head's number
    // when there is one; the new order is current. False when no record could be appended.
    static bool appendOrder(dbMiet_Auf& orders, const dbMiet_Auf::NewHead& head, platform::runtime::Date today);
    // Writes the current order's address into its customer record ("Kundendaten berichtigen"); an
    // order whose customer is gone becomes one without customer ("00000"). Says what it did.
    static void correctCustomer(dbMiet_Auf& orders);
    // A customer made from the current order with a number the user confirms (KUNDEN_NEU); its
    // number, "00000" when none was made.
    static QString KUNDEN_NEU(dbMiet_Auf& orders, QWidget* owner);
    // The stored customer's last and first name as the stock booking keeps them ("Huber Anna");
    // nullopt when no customer has that number.
    static std::optional<QString> customerName(const QString& nummer);
};
