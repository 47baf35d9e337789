#include "shell/table_page.h"

#include "shell/tabdatabrowser.h"

#include <QHeaderView>

TablePage::TablePage(const platform::gui::FormSpec& spec, platform::gui::CommandHost& host, DBGRUNDSERVER& table,
                     const QString& gridName, const std::vector<TableColumn>& columns)
    : FormPage(spec, host)
    , m_source(table)
    , m_grid(control<platform::gui::GridBrowser>(gridName))
{
    if (auto* list = qobject_cast<TABDATABROWSER*>(m_grid))
        list->setDataWindow(dynamic_cast<QObject*>(&host));
    // Columns first: the grid reads the rows once, when it takes its source.
    for (const TableColumn& column : columns) {
        const int index = m_grid->openColumn(QString::fromLatin1(column.field));
        m_grid->setColumnCaption(index, column.caption);
        m_grid->setColumnEditable(index, column.editable);
        if (table.server().fieldSpec(QString::fromLatin1(column.field)).type == 'L')
            m_grid->setColumnCheckBox(index, true);
    }
    m_grid->use(&m_source);
    m_grid->verticalHeader()->hide();
    const int charWidth = m_grid->fontMetrics().averageCharWidth();
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].widthChars > 0)
            m_grid->setColumnWidthPixels(static_cast<int>(i), columns[i].widthChars * charWidth);
}

TablePage::~TablePage()
{
    m_grid->use(nullptr);
}
