/*
 * Ties a search field to a list of sort orders and seeks in the table as the user types. Choosing
 * an order and typing meet in the field's text signal, which starts the seek with the order then
 * current.
 */
#include "shell/order_search.h"

#include "shell/search_seek.h"

#include <QApplication>
#include <QKeyEvent>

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
    // Comes before the signals are connected, so the first order is set up without a seek.
    choose(1);
    connect(m_list, &QComboBox::activated, this, [this](int index) { choose(index + 1); });
    connect(m_field, &QLineEdit::textChanged, this, &OrderSearch::search);
    m_field->installEventFilter(this);
}

void OrderSearch::choose(int number)
{
    if (number < 1 || number > static_cast<int>(m_orders.size()))
        return;
    m_current = number;
    m_list->setCurrentIndex(number - 1);
    m_field->setPicture(order().picture);
    m_field->show();
    // The current number and the table's order must be set before the text changes, because that
    // change seeks at once. Clearing first makes a non-empty start text count as a change even if
    // the field already held it.
    m_table.SETORDER(order().tag);
    m_field->clear();
    m_field->setText(order().start);
    m_field->setFocus();
}

void OrderSearch::search(const QString& text)
{
    if (m_active && !m_active())
        return;
    searchSeek(m_table, [this, &text] { return m_seek(order(), text); });
    m_field->setFocus();
}

bool OrderSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field || event->type() != QEvent::KeyPress || !m_keysTo)
        return QObject::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The list handles the key while the focus stays in the field; returning true keeps the
        // field from handling it as well.
        QApplication::sendEvent(m_keysTo, event);
        return true;
    default:
        return false;
    }
}
