/*
 * Sets up a grid for print definitions: it opens the caller's columns plus a hidden one for the
 * template kind, which a colour condition reads to mark template rows.
 */
#include "print/definition_grid.h"

#include <QHeaderView>

QColor templateRowColour()
{
    return QColor(Qt::yellow);
}

void initDefinitionGrid(platform::gui::GridBrowser& grid, TableGridSource& source,
                        std::initializer_list<DefinitionColumn> columns, int stretch)
{
    for (const DefinitionColumn& column : columns) {
        const int index = grid.openColumn(QString::fromLatin1(column.field));
        grid.setColumnCaption(index, QString::fromUtf8(column.caption));
        grid.setColumnWidthPixels(index, column.widthPixels);
    }
    // Opened after the caller's columns, so that `stretch` can count those alone.
    const int kind = grid.openColumn(QStringLiteral("D_VOR_REP"));
    grid.use(&source);
    grid.setColumnHidden(kind, true);
    grid.horizontalHeader()->setSectionResizeMode(stretch, QHeaderView::Stretch);
    grid.verticalHeader()->hide();
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The condition runs after this function has returned, so it captures the grid's address and
    // the column index by value.
    platform::gui::GridBrowser* list = &grid;
    grid.addColorCondition([list, kind](int row) { return !list->cellText(row, kind).trimmed().isEmpty(); },
                           templateRowColour());
}
