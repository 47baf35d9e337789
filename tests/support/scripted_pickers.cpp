#include "scripted_pickers.h"

#include <gtest/gtest.h>

namespace telv::test {

namespace {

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

class AnsweringDataNormPicker : public DataNormPicker {
public:
    explicit AnsweringDataNormPicker(DataNormPick pick) : m_pick(std::move(pick)) {}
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
    DataNormPick m_pick;
};

} // namespace

ScriptedCustomerPicker::ScriptedCustomerPicker()
{
    m_previous = CustomerPicker::factory().install([this](QWidget*, const QString& preset) -> std::unique_ptr<CustomerPicker> {
        if (m_picks.empty()) {
            ADD_FAILURE() << "a customer picker nobody expected";
            return std::make_unique<CancelledCustomerPicker>();
        }
        CustomerPick pick = m_picks.front();
        m_picks.pop_front();
        EXPECT_EQ(preset.toStdString(), pick.expectedPreset.toStdString()) << "preset of the customer picker";
        return std::make_unique<AnsweringCustomerPicker>(pick);
    });
}

ScriptedCustomerPicker::~ScriptedCustomerPicker()
{
    CustomerPicker::factory().install(m_previous);
    EXPECT_TRUE(m_picks.empty()) << m_picks.size() << " customer picks never asked for";
}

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

ScriptedDataNormPicker::ScriptedDataNormPicker()
{
    m_previous = DataNormPicker::factory().install([this](QWidget*) -> std::unique_ptr<DataNormPicker> {
        if (m_picks.empty()) {
            ADD_FAILURE() << "a DATANORM picker nobody expected";
            return std::make_unique<CancelledDataNormPicker>();
        }
        DataNormPick pick = m_picks.front();
        m_picks.pop_front();
        return std::make_unique<AnsweringDataNormPicker>(pick);
    });
}

ScriptedDataNormPicker::~ScriptedDataNormPicker()
{
    DataNormPicker::factory().install(m_previous);
    EXPECT_TRUE(m_picks.empty()) << m_picks.size() << " DATANORM picks never asked for";
}

ScriptedDataNormPicker& ScriptedDataNormPicker::expect(DataNormPick pick)
{
    m_picks.push_back(std::move(pick));
    return *this;
}

ScriptedOrderInvoices::ScriptedOrderInvoices()
{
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
