// Scripted customer and article pickers for the tests of windows that pick: each installs itself as
// the picker maker and answers the pickers made from a queue, in order; the destructor restores the
// maker it replaced and fails the test for answers never asked for. A picker asked for beyond the
// queue fails the test and answers "cancelled".
#pragma once

#include "shell/article_picker.h"
#include "shell/customer_picker.h"
#include "shell/gross_price_dialog.h"

#include <deque>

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

} // namespace telv::test
