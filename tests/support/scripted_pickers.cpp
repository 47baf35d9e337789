/*
 * Replaces the makers of four kinds of dialog with ones that answer from a queue, and the maker of
 * the invoice list with one that only records. Each scripted object installs a lambda in its
 * factory when constructed and keeps the maker that install hands back. When a dialog is asked
 * for, the lambda removes the front entry, checks the arguments that the entry covers and returns
 * an answering object built from it. Because the lambdas hold `this`, overlapping scripted objects
 * of one kind must be destroyed in reverse order of construction.
 */
#include "scripted_pickers.h"

#include <gtest/gtest.h>

namespace telv::test {

namespace {

// Show returns at once without a window, since the answer is fixed at construction; the getters
// give the same values before and after it. There is no cancel flag here: a pick with an empty
// nummer stands for a cancelled picker.
class AnsweringCustomerPicker : public CustomerPicker {
public:
    explicit AnsweringCustomerPicker(CustomerPick pick) : m_pick(std::move(pick)) {}
    void Show() override {}
    QString K_NUMMER() const override { return m_pick.nummer; }
    QString K_NAME() const override { return m_pick.name; }
    QString K_VORNAME() const override { return m_pick.vorname; }

private:
    CustomerPick m_pick;
};

class AnsweringArticlePicker : public ArticlePicker {
public:
    explicit AnsweringArticlePicker(ArticlePick pick) : m_pick(std::move(pick)) {}
    void Show() override {}
    // Cancelling changes this flag alone: the other getters still return whatever the pick holds.
    bool ABBRUCH() const override { return m_pick.cancelled; }
    std::uint32_t ART_ID() const override { return m_pick.artId; }
    QString ART_NR() const override { return m_pick.artNr; }
    QString KURZTEXT() const override { return m_pick.kurztext; }
    QString TEXT() const override { return m_pick.text; }
    QString EINHEIT() const override { return m_pick.einheit; }
    double MWST() const override { return m_pick.mwst; }
    double PREIS() const override { return m_pick.preis; }
    double AKT_BEST() const override { return m_pick.aktBest; }
    bool LEER2() const override { return m_pick.leer2; }
    QString HAENDLER() const override { return m_pick.haendler; }
    QString BILDER() const override { return m_pick.bilder; }

private:
    ArticlePick m_pick;
};

class AnsweringGrossPriceDialog : public GrossPriceDialog {
public:
    explicit AnsweringGrossPriceDialog(double netto) : m_netto(netto) {}
    void Show() override {}
    double NETTO() const override { return m_netto; }

private:
    double m_netto;
};

class AnsweringDatanormPicker : public DatanormPicker {
public:
    explicit AnsweringDatanormPicker(DatanormPick pick) : m_pick(std::move(pick)) {}
    void Show() override {}
    bool ABBRUCH() const override { return m_pick.cancelled; }
    QString FIRMA() const override { return m_pick.firma; }
    double ANZAHL() const override { return m_pick.anzahl; }
    QString POSITION() const override { return m_pick.position; }
    QString CTEXT() const override { return m_pick.text; }
    double NETTO() const override { return m_pick.netto; }
    double MWST() const override { return m_pick.mwst; }
    QString EINHEIT() const override { return m_pick.einheit; }
    QString MATCH() const override { return m_pick.match; }

private:
    DatanormPick m_pick;
};

} // namespace

ScriptedCustomerPicker::ScriptedCustomerPicker()
{
    m_previous = CustomerPicker::factory().install([this](QWidget*, const QString& preset) -> std::unique_ptr<CustomerPicker> {
        // ADD_FAILURE records the failure without leaving the lambda, so a picker must still be
        // returned; the window under test then runs on as if the user had cancelled.
        if (m_picks.empty()) {
            ADD_FAILURE() << "a customer picker nobody expected";
            return std::make_unique<CancelledCustomerPicker>();
        }
        CustomerPick pick = m_picks.front();
        m_picks.pop_front();
        // A mismatch is not fatal: the pick is answered anyway. An entry without expectedPreset
        // requires an empty preset, it does not skip the check.
        EXPECT_EQ(preset.toStdString(), pick.expectedPreset.toStdString()) << "preset of the customer picker";
        return std::make_unique<AnsweringCustomerPicker>(pick);
    });
}

ScriptedCustomerPicker::~ScriptedCustomerPicker()
{
    // The old maker goes back first, so that no later picker reaches a lambda whose `this` is
    // gone.
    CustomerPicker::factory().install(m_previous);
    EXPECT_TRUE(m_picks.empty()) << m_picks.size() << " customer picks never asked for";
}

// Returning *this allows chaining: expect(a).expect(b) gives a to the first picker made and b to
// the second.
ScriptedCustomerPicker& ScriptedCustomerPicker::expect(CustomerPick pick)
{
    m_picks.push_back(std::move(pick));
    return *this;
}

ScriptedArticlePicker::ScriptedArticlePicker()
{
    m_previous = ArticlePicker::factory().install([this](const ArticlePickRequest& request) -> std::unique_ptr<ArticlePicker> {
        if (m_picks.empty()) {
            ADD_FAILURE() << "an article picker nobody expected";
            return std::make_unique<CancelledArticlePicker>();
        }
        ArticlePick pick = m_picks.front();
        m_picks.pop_front();
        // Slot 0 switches off this one check; preset and customer are compared for each pick, so
        // left at their defaults they must arrive empty.
        if (pick.expectedSlot != 0) {
            EXPECT_EQ(request.slot, pick.expectedSlot) << "slot of the article picker";
        }
        EXPECT_EQ(request.preset.toStdString(), pick.expectedPreset.toStdString()) << "preset of the article picker";
        EXPECT_EQ(request.customer.toStdString(), pick.expectedCustomer.toStdString()) << "customer of the article picker";
        return std::make_unique<AnsweringArticlePicker>(pick);
    });
}

ScriptedArticlePicker::~ScriptedArticlePicker()
{
    ArticlePicker::factory().install(m_previous);
    EXPECT_TRUE(m_picks.empty()) << m_picks.size() << " article picks never asked for";
}

ScriptedArticlePicker& ScriptedArticlePicker::expect(ArticlePick pick)
{
    m_picks.push_back(std::move(pick));
    return *this;
}

ScriptedGrossPriceDialog::ScriptedGrossPriceDialog()
{
    m_previous = GrossPriceDialog::factory().install(
        [this](QWidget*, double sales, double purchase, double rate) -> std::unique_ptr<GrossPriceDialog> {
            if (m_answers.empty()) {
                ADD_FAILURE() << "a gross-price helper nobody expected";
                return std::make_unique<CancelledGrossPriceDialog>();
            }
            const GrossPrice answer = m_answers.front();
            m_answers.pop_front();
            // The doubles are compared exactly, without tolerance, so an expectation must be the
            // very value the window passes. Left at 0, a field demands 0 rather than being
            // ignored.
            EXPECT_EQ(sales, answer.expectedSales) << "net sales price passed";
            EXPECT_EQ(purchase, answer.expectedPurchase) << "net purchase price passed";
            EXPECT_EQ(rate, answer.expectedRate) << "VAT rate passed";
            return std::make_unique<AnsweringGrossPriceDialog>(answer.netto);
        });
}

ScriptedGrossPriceDialog::~ScriptedGrossPriceDialog()
{
    GrossPriceDialog::factory().install(m_previous);
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " gross prices never asked for";
}

ScriptedGrossPriceDialog& ScriptedGrossPriceDialog::expect(GrossPrice answer)
{
    m_answers.push_back(answer);
    return *this;
}

ScriptedDatanormPicker::ScriptedDatanormPicker()
{
    // The widget argument is ignored and DatanormPick has no expected fields, so only the number
    // of pickers asked for is checked.
    m_previous = DatanormPicker::factory().install([this](QWidget*) -> std::unique_ptr<DatanormPicker> {
        if (m_picks.empty()) {
            ADD_FAILURE() << "a DATANORM picker nobody expected";
            return std::make_unique<CancelledDatanormPicker>();
        }
        DatanormPick pick = m_picks.front();
        m_picks.pop_front();
        return std::make_unique<AnsweringDatanormPicker>(pick);
    });
}

ScriptedDatanormPicker::~ScriptedDatanormPicker()
{
    DatanormPicker::factory().install(m_previous);
    EXPECT_TRUE(m_picks.empty()) << m_picks.size() << " DATANORM picks never asked for";
}

ScriptedDatanormPicker& ScriptedDatanormPicker::expect(DatanormPick pick)
{
    m_picks.push_back(std::move(pick));
    return *this;
}

ScriptedOrderInvoices::ScriptedOrderInvoices()
{
    // There is no queue here: each request is stored, in order, for the test to read through
    // shown(), and the destructor has no leftovers to report.
    m_previous = OrderInvoices::factory().install([this](const OrderInvoicesRequest& request) -> std::unique_ptr<OrderInvoices> {
        m_shown.push_back(request);
        return std::make_unique<NoOrderInvoices>();
    });
}

ScriptedOrderInvoices::~ScriptedOrderInvoices()
{
    OrderInvoices::factory().install(m_previous);
}

} // namespace telv::test
