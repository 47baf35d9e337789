// The form of the article picker: the article grid, the search field and its orders, the buttons.
#pragma once

#include "db/master/dbmiet_art.h"
#include "platform/gui/gridbrowser.h"
#include "shell/data_dialog.h"
#include "shell/table_page.h"

class MA_DLGDTAMIETARTSUCH2_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();

    dbMiet_Art& artikel() const { return static_cast<dbMiet_Art&>(*table()); }
    platform::gui::GridBrowser* grid() const { return control<platform::gui::GridBrowser>(QStringLiteral("GRIDBROWSER")); }

protected:
    explicit MA_DLGDTAMIETARTSUCH2_VO(QWidget* owner);
};
