/*
 * Keeps pages, symbols and tabs in step by index, so a tab added other than through append would
 * shift the lookup; symbols are stored and sought in upper case.
 */
#include "platform/gui/tab_pages.h"

namespace platform::gui {

TabPages::TabPages(QTabWidget* tabs)
    : QObject(tabs)
    , m_tabs(tabs)
{
    connect(m_tabs, &QTabWidget::currentChanged, this, &TabPages::selectedChanged);
}

void TabPages::append(const QString& symbol, const QString& label, FormPage* page)
{
    // Both lists are filled before addTab, because the first tab becomes current at once and
    // selectedChanged listeners may already ask for its page.
    m_pages.push_back(page);
    m_symbols << symbol.toUpper();
    m_tabs->addTab(page, label);
}

FormPage* TabPages::page(int index) const
{
    // Also catches the -1 that indexOf gives for an unknown symbol.
    return index >= 0 && index < count() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

FormPage* TabPages::page(const QString& symbol) const
{
    return page(indexOf(symbol));
}

int TabPages::indexOf(const QString& symbol) const
{
    return int(m_symbols.indexOf(symbol.toUpper()));
}

QString TabPages::selectedSymbol() const
{
    const int index = selected();
    return index >= 0 && index < count() ? m_symbols.at(index) : QString();
}

} // namespace platform::gui
