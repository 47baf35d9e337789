#include "shell/order_search.h"

#include "shell/search_seek.h"

OrderSearch::OrderSearch(QComboBox* list, platform::gui::FieldEdit* field, DBGRUNDSERVER& table,
                         std::vector<SearchOrder> orders, Seek seek)
    : QObject(list)
    , m_list(list)
    , m_field(field)
    , m_table(table)
    , m_orders(std::move(orders))
    , m_seek(std::move(seek))
{
    for (const SearchOrder& order : m_orders)
        m_list->addItem(order.text, order.tag);
    choose(1);
    connect(m_list, &QComboBox::activated, this, [this](int index) { choose(index + 1); });
    connect(m_field, &QLineEdit::textChanged, this, &OrderSearch::search);
}

void OrderSearch::choose(int number)
{
    if (number < 1 || number > static_cast<int>(m_orders.size()))
        return;
    m_current = number;
    m_list->setCurrentIndex(number - 1);
    m_field->setPicture(order().picture);
    m_field->show();
    m_table.SETORDER(order().tag);
    m_field->clear();
    m_field->setText(order().start);
    m_field->setFocus();
}

void OrderSearch::search(const QString& text)
{
    searchSeek(m_table, [this, &text] { return m_seek(order(), text); });
    m_field->setFocus();
}
