// The pages of a form's tab control. Each page is appended under its symbol (the page's class name,
// such as "TABKUNDEDATEN1") and found by that symbol or by its number.
#pragma once

#include "platform/gui/form_page.h"

#include <QObject>
#include <QTabWidget>
#include <vector>

namespace platform::gui {

class TabPages : public QObject {
    Q_OBJECT
public:
    explicit TabPages(QTabWidget* tabs);

    void append(const QString& symbol, const QString& label, FormPage* page);
    int count() const { return static_cast<int>(m_pages.size()); }
    // 0-based; nullptr outside.
    FormPage* page(int index) const;
    FormPage* page(const QString& symbol) const;
    int indexOf(const QString& symbol) const;
    const std::vector<FormPage*>& pages() const { return m_pages; }

    int selected() const { return m_tabs->currentIndex(); }
    QString selectedSymbol() const;
    void select(int index) { m_tabs->setCurrentIndex(index); }
    void select(const QString& symbol) { select(indexOf(symbol)); }
    QTabWidget* widget() const { return m_tabs; }

signals:
    // Another page was selected.
    void selectedChanged(int index);

private:
    QTabWidget* m_tabs;
    std::vector<FormPage*> m_pages;
    QStringList m_symbols;
};

} // namespace platform::gui
