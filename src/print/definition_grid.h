// The grid of a list of print definitions: the columns asked for, and every template print (a
// definition with a template kind) on yellow; the kind itself is not shown.
#pragma once

#include "platform/gui/gridbrowser.h"
#include "shell/table_grid_source.h"

#include <QColor>
#include <initializer_list>

struct DefinitionColumn {
    const char* field;
    const char* caption;
    int widthPixels;
};

// The yellow of the template rows and of the legends that explain it.
QColor templateRowColour();

// Opens the columns, gives the grid its source and lets column `stretch` take the free width; rows
// are selected whole and not edited in place.
void initDefinitionGrid(platform::gui::GridBrowser& grid, TableGridSource& source,
                        std::initializer_list<DefinitionColumn> columns, int stretch);
