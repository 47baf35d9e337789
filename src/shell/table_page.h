// A list page: the grid of its control table over its host's table object, with the columns of a
// column table opened in order (field, caption, width in characters, editable). Logic fields show
// as check boxes; an edited cell is written under the record's lock (TableGridSource). A grid that
// hands double clicks to its data window (TABDATABROWSER) hands them to the page's host.
#pragma once

#include "db/base/dbgrundserver.h"
#include "platform/gui/form_page.h"
#include "platform/gui/gridbrowser.h"
#include "shell/table_grid_source.h"

#include <memory>
#include <vector>

struct TableColumn {
    const char* field;
    QString caption;
    int widthChars = 0;  // 0: widthPixels, else the grid's own width
    bool editable = false;
    int widthPixels = 0;
};

// Opens the columns on the grid in order and gives it the source (a grid that a dialog places
// itself, without a page).
void openTableColumns(platform::gui::GridBrowser& grid, TableGridSource& source, const std::vector<TableColumn>& columns);

class TablePage : public platform::gui::FormPage {
    Q_OBJECT
public:
    TablePage(const platform::gui::FormSpec& spec, platform::gui::CommandHost& host, DBGRUNDSERVER& table,
              const QString& gridName, const std::vector<TableColumn>& columns);
    // The same over a source of the page's own, which may show a column worked out from the row.
    TablePage(const platform::gui::FormSpec& spec, platform::gui::CommandHost& host,
              std::unique_ptr<TableGridSource> source, const QString& gridName, const std::vector<TableColumn>& columns);
    ~TablePage() override;

    platform::gui::GridBrowser* grid() const { return m_grid; }

private:
    std::unique_ptr<TableGridSource> m_source;
    platform::gui::GridBrowser* m_grid;
};
