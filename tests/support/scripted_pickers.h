// Scripted customer, article and DATANORM pickers (and the list of an order's invoices) for the tests
// of windows that pick: each installs itself as the maker and answers the pickers made from a queue,
// in order; the destructor restores the maker it replaced and fails the test for answers never asked
// for. A picker asked for beyond the queue fails the test and answers "cancelled".
#pragma once

#include "shell/article_picker.h"
#include "shell/customer_picker.h"
#include "shell/gross_price_dialog.h"
#include "shell/datanorm_picker.h"
#include "shell/order_invoices.h"

#include <deque>
#include <vector>

namespace telv::test {

struct CustomerPick {
    QString nummer;   // empty: cancelled
    QString name;
    QString vorname;
    QString expectedPreset{};  // the preset the window must pass
};

class ScriptedCustomerPicker {
public:
    ScriptedCustomerPicker();
    ~ScriptedCustomerPicker();
    ScriptedCustomerPicker(const ScriptedCustomerPicker&) = delete;
    ScriptedCustomerPicker& operator=(const ScriptedCustomerPicker&) = delete;

    ScriptedCustomerPicker& expect(CustomerPick pick);

private:
    CustomerPicker::Factory::Maker m_previous;
    std::deque<CustomerPick> m_picks;
};

struct ArticlePick {
    bool cancelled = false;
    QString artNr{};
    QString kurztext{};
    double preis = 0;
    std::uint32_t expectedSlot = 0;  // 0: not checked
    QString expectedPreset{};
    // The rest of the article taken over.
    std::uint32_t artId = 0;
    QString text{};
    QString einheit{};
    double mwst = 0;
    double aktBest = 0;
    bool leer2 = false;
    QString haendler{};
    QString bilder{};
    QString expectedCustomer{};  // the customer whose special price is offered
};

class ScriptedArticlePicker {
public:
    ScriptedArticlePicker();
    ~ScriptedArticlePicker();
    ScriptedArticlePicker(const ScriptedArticlePicker&) = delete;
    ScriptedArticlePicker& operator=(const ScriptedArticlePicker&) = delete;

    ScriptedArticlePicker& expect(ArticlePick pick);

private:
    ArticlePicker::Factory::Maker m_previous;
    std::deque<ArticlePick> m_picks;
};

// The gross-price helper: each answer is the NETTO it gives; the prices it was made with are kept.
struct GrossPrice {
    double netto = 0;
    double expectedSales = 0;     // net sales price the window passes
    double expectedPurchase = 0;  // net purchase price
    double expectedRate = 0;      // VAT rate in percent
};

class ScriptedGrossPriceDialog {
public:
    ScriptedGrossPriceDialog();
    ~ScriptedGrossPriceDialog();
    ScriptedGrossPriceDialog(const ScriptedGrossPriceDialog&) = delete;
    ScriptedGrossPriceDialog& operator=(const ScriptedGrossPriceDialog&) = delete;

    ScriptedGrossPriceDialog& expect(GrossPrice answer);

private:
    GrossPriceDialog::Factory::Maker m_previous;
    std::deque<GrossPrice> m_answers;
};

struct DatanormPick {
    bool cancelled = false;
    QString firma{};
    double anzahl = 0;
    QString position{};
    QString text{};
    double netto = 0;
    double mwst = 0;
    QString einheit{};
    QString match{};
};

class ScriptedDatanormPicker {
public:
    ScriptedDatanormPicker();
    ~ScriptedDatanormPicker();
    ScriptedDatanormPicker(const ScriptedDatanormPicker&) = delete;
    ScriptedDatanormPicker& operator=(const ScriptedDatanormPicker&) = delete;

    ScriptedDatanormPicker& expect(DatanormPick pick);

private:
    DatanormPicker::Factory::Maker m_previous;
    std::deque<DatanormPick> m_picks;
};

// Records every request for the list of an order's invoices.
class ScriptedOrderInvoices {
public:
    ScriptedOrderInvoices();
    ~ScriptedOrderInvoices();
    ScriptedOrderInvoices(const ScriptedOrderInvoices&) = delete;
    ScriptedOrderInvoices& operator=(const ScriptedOrderInvoices&) = delete;

    const std::vector<OrderInvoicesRequest>& shown() const { return m_shown; }

private:
    OrderInvoices::Factory::Maker m_previous;
    std::vector<OrderInvoicesRequest> m_shown;
};

} // namespace telv::test
