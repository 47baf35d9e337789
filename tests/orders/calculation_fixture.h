// A data folder with the order, invoice and settings tables for the calculation tests, and helpers
// that write orders and invoices with their positions and read the stored values back.
#pragma once

#include "db/base/dbgrundserver.h"
#include "table_fixture.h"

#include <QString>
#include <utility>
#include <vector>

namespace telv::test {

using Fields = std::vector<std::pair<const char*, platform::dataserver::FieldValue>>;

// A position as the tests write it; the line total stays blank unless given.
struct TestPosition {
    const char* artNr = "A-1";
    double anzahl = 1;
    double preis = 0;
    double mwst = 19;
    const char* einheit = "Stk";
    Fields more{};  // further fields, e.g. {"A_LEER2", true}
};

class CalculationFixture : public TableFixture {
public:
    // Writes `fields` into the current record of `table` under its lock.
    static void change(DBGRUNDSERVER& table, const Fields& fields);
    // Appends a record with `fields`.
    static void append(DBGRUNDSERVER& table, const Fields& fields);

protected:
    CalculationFixture();

    // Writes one field of the settings record.
    void setting(const char* field, const platform::dataserver::FieldValue& value);
    platform::dataserver::FieldValue settingValue(const char* field);

    void addOrder(const QString& auftrag, const Fields& fields = {});
    void addOrderPosition(const QString& auftrag, const TestPosition& position);
    void addInvoice(const QString& rechnum, const Fields& fields = {});
    void addInvoicePosition(const QString& rechnum, const TestPosition& position);

    // A field of the order or invoice with that number; NIL when there is none.
    platform::dataserver::FieldValue orderField(const QString& auftrag, const char* field);
    platform::dataserver::FieldValue invoiceField(const QString& rechnum, const char* field);
    // One field of every position of the document, in index order.
    std::vector<platform::dataserver::FieldValue> orderPositions(const QString& auftrag, const char* field);
    std::vector<platform::dataserver::FieldValue> invoicePositions(const QString& rechnum, const char* field);

    // Changes one field of the first position of an order or invoice.
    void changeOrderPosition(const QString& auftrag, const Fields& fields);
    void changeInvoice(const QString& rechnum, const Fields& fields);
    void changeInvoicePosition(const QString& rechnum, const Fields& fields);
};

} // namespace telv::test
