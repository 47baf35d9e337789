// The form of the stock dialog and of its page "Lager und Bestand".
#pragma once

#include "db/master/dbbestand.h"
#include "platform/gui/form_page.h"
#include "shell/data_dialog.h"

class TABBESTAND_VO {
public:
    static const platform::gui::FormSpec& spec();
};

// The page: storage place, number and remark, the minimum stock, the base stock with its two
// buttons, the total sold and the current stock, on the dialog's stock table.
class TABBESTAND : public platform::gui::FormPage {
    Q_OBJECT
public:
    TABBESTAND(platform::gui::CommandHost& owner, platform::dataserver::DataServer& stock);
};

class DTADLGBESTAND_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    dbBESTAND& bestand() const { return static_cast<dbBESTAND&>(*table()); }
    TABBESTAND& page() const { return *m_page; }

protected:
    explicit DTADLGBESTAND_VO(QWidget* owner);

private:
    TABBESTAND* m_page;
};
