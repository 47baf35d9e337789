// The form of the list of the invoices of one order: one page "Tabelle" with the invoices'
// numbers, dates and customers, "RECHNUNGS-ANZEIGE" and "Schließen".
#pragma once

#include "shell/data_dialog.h"
#include "shell/table_page.h"

class TABRECHTEILBROWSER_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};

class DTADLGRECHTEIL_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    TablePage& listPage() const { return *m_list; }

protected:
    DTADLGRECHTEIL_VO(QWidget* owner, std::unique_ptr<DBGRUNDSERVER> invoices);

private:
    TablePage* m_list;
};
