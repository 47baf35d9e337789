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

class AnsweringArticlePicker : public CancelledArticlePicker {
public:
    explicit AnsweringArticlePicker(ArticlePick pick) : m_pick(std::move(pick)) {}
    bool ABBRUCH() const override { return m_pick.cancelled; }
    QString ART_NR() const override { return m_pick.artNr; }
    QString KURZTEXT() const override { return m_pick.kurztext; }
    double PREIS() const override { return m_pick.preis; }

private:
    ArticlePick m_pick;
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

} // namespace telv::test
