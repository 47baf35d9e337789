/*
 * Builds a page whose grid shows a table through a source the page owns. Both constructors end in
 * openTableColumns, which opens the columns, attaches the source and then sets the widths. The
 * destructor undoes the attachment.
 */
#include "shell/table_page.h"

#include "shell/tabdatabrowser.h"

#include <QHeaderView>

TablePage::TablePage(const platform::gui::FormSpec& spec, platform::gui::CommandHost& host, DBGRUNDSERVER& table,
                     const QString& gridName, const std::vector<TableColumn>& columns)
    : TablePage(spec, host, std::make_unique<TableGridSource>(table), gridName, columns)
{
}

TablePage::TablePage(const platform::gui::FormSpec& spec, platform::gui::CommandHost& host,
                     std::unique_ptr<TableGridSource> source, const QString& gridName,
                     const std::vector<TableColumn>& columns)
    : FormPage(spec, host)
    , m_source(std::move(source))
    , m_grid(control<platform::gui::GridBrowser>(gridName))
{
    // The cast across to QObject gives null for a host that is not one, and double clicks then go
    // nowhere.
    if (auto* list = qobject_cast<TABDATABROWSER*>(m_grid))
        list->setDataWindow(dynamic_cast<QObject*>(&host));
    openTableColumns(*m_grid, *m_source, columns);
}

void openTableColumns(platform::gui::GridBrowser& grid, TableGridSource& source, const std::vector<TableColumn>& columns)
{
    // Columns first: the grid reads the rows once, when it takes its source.
    for (const TableColumn& column : columns) {
        const int index = grid.openColumn(QString::fromLatin1(column.field));
        grid.setColumnCaption(index, column.caption);
        grid.setColumnEditable(index, column.editable);
        if (source.fieldSpec(QString::fromLatin1(column.field)).type == 'L')
            grid.setColumnCheckBox(index, true);
    }
    grid.use(&source);
    grid.verticalHeader()->hide();
    const int charWidth = grid.fontMetrics().averageCharWidth();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TableColumn& column = columns[i];
        // A width in characters takes precedence: 10 characters at an average of 7 pixels give 70.
        // The index is the position in the column table, so the grid must have had no columns
        // before.
        if (column.widthChars > 0)
            grid.setColumnWidthPixels(static_cast<int>(i), column.widthChars * charWidth);
        else if (column.widthPixels > 0)
            grid.setColumnWidthPixels(static_cast<int>(i), column.widthPixels);
    }
}

TablePage::~TablePage()
{
    // m_source is destroyed right after this body, before the base class, so the grid has to let
    // go of it first.
    m_grid->use(nullptr);
}
