// The search field and the list of search orders of a search window (the customer and article
// pickers, the article, order and invoice windows): the list offers the orders by their display
// texts; choosing one gives the field that order's picture, sets the table's order (the current
// record stays) and puts the order's start text into the field (mostly none, which empties it);
// every change of the field's text runs the window's seek for the current order through searchSeek.
#pragma once

#include "db/base/dbgrundserver.h"
#include "platform/gui/field_edit.h"

#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

struct SearchOrder {
    QString text;     // shown in the list
    QString tag;      // the table's index tag
    QString picture;  // of the search field
    QString start{};  // put into the field when the order is chosen, which seeks it at once
};

class OrderSearch : public QObject {
    Q_OBJECT
public:
    // True when the text was found in the order; false for a text that is nothing to seek.
    using Seek = std::function<bool(const SearchOrder& order, const QString& text)>;

    // Fills the list and chooses the first order.
    OrderSearch(QComboBox* list, platform::gui::FieldEdit* field, DBGRUNDSERVER& table, std::vector<SearchOrder> orders,
                Seek seek);

    // 1-based.
    int current() const { return m_current; }
    const SearchOrder& order() const { return m_orders[static_cast<std::size_t>(m_current - 1)]; }
    // The user's choice of order `number` (1-based).
    void choose(int number);
    // Seeks only while `active` holds (a window whose search field stays visible on every page
    // seeks only while its list is shown); always when none is given.
    void setActiveWhen(std::function<bool()> active) { m_active = std::move(active); }
    // The arrow and page keys typed in the search field move the list instead.
    void moveWithKeys(QWidget* list) { m_keysTo = list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search(const QString& text);

    QComboBox* m_list;
    platform::gui::FieldEdit* m_field;
    DBGRUNDSERVER& m_table;
    std::vector<SearchOrder> m_orders;
    Seek m_seek;
    std::function<bool()> m_active;
    QPointer<QWidget> m_keysTo;
    int m_current = 1;
};
