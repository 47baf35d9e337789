// The order window's tests: a fresh data folder made by the installer (CustomerFixture) with the
// settings the window reads, articles, orders and positions written straight into their tables,
// the scripted pickers installed, and the stored values read back. Order numbers are written as
// the window writes them, nine digits.
#pragma once

#include "customer_fixture.h"
#include "scripted_pickers.h"

#include "platform/dataserver/fieldvalue.h"

#include <QString>
#include <utility>
#include <vector>

class DBGRUNDSERVER;

namespace telv::test {

using Values = std::vector<std::pair<const char*, platform::dataserver::FieldValue>>;

struct ArticleRow {
    QString artNr;
    double artId = 0;
    QString kurztext{};
    double preis = 0;
    double aktBest = 0;
    double mwst = 19;
    QString einheit = QStringLiteral("Stk");
    QString text{};
    bool leer2 = false;
    QString info1{};
    QString bilder{};
};

class OrderFixture : public CustomerFixture {
protected:
    OrderFixture();

    // Answers the next pick list: checks its caption and picks line `row` as shown, or cancels
    // for a negative row.
    void expectPick(const QString& caption, int row, bool sorted = true);
    // The same, picking the line shown as `entry` (blanks aside) from the sorted list.
    void expectPick(const QString& caption, const QString& entry);

    // Writes fields of the settings record.
    void settings(const Values& values);
    platform::dataserver::FieldValue setting(const char* field);
    void addArticles(const std::vector<ArticleRow>& rows);
    // The quick-position slots from the first: article number and short text each.
    void setQuickSlots(const std::vector<std::pair<QString, QString>>& contents);
    // An order with its number and fields; the status "IN ARBEIT" unless given.
    void addOrder(const QString& auftrag, const Values& values = {});
    // A position of the order; quantity 1, rate 19 and unit "Stk" unless given.
    void addPosition(const QString& auftrag, int position, const Values& values = {});
    // A field of the order; NIL when the order is not stored.
    platform::dataserver::FieldValue orderField(const QString& auftrag, const char* field) const;
    // The positions of the order in record order: each with the fields asked for (texts without
    // trailing blanks, numbers with two decimals).
    std::vector<StoredRecord> positionsOf(const QString& auftrag, const QStringList& fields) const;
    // The position numbers of the order in record order.
    std::vector<int> positionNumbers(const QString& auftrag) const;
    // The orders' numbers as stored, in record order.
    QStringList orderNumbers() const;

    static void write(DBGRUNDSERVER& table, const Values& values);

    ScriptedCustomerPicker customerPicks;
    ScriptedArticlePicker articlePicks;
    ScriptedDatanormPicker dataNormPicks;
    ScriptedOrderInvoices invoiceLists;
    std::filesystem::path pictures;
};

// The orders' main-menu command, added before a main window is made.
struct OrdersRegistered {
    OrdersRegistered();
};

// Nine digits of an order number.
QString orderNumber(int number);

} // namespace telv::test
