// The form of the customer picker and of its list page.
#pragma once

#include "db/master/dbkunden.h"
#include "shell/data_dialog.h"
#include "shell/table_page.h"

class TABKUNSUCHE_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};

class DTADLGKUNSUCHE_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    // The cast is unchecked; it holds because the constructor hands the base a dbkunden.
    dbkunden& kunden() const { return static_cast<dbkunden&>(*table()); }
    TablePage& listPage() const { return *m_list; }

protected:
    explicit DTADLGKUNSUCHE_VO(QWidget* owner);

private:
    // Created in the constructor and passed to addPage there; this class does not delete it.
    TablePage* m_list;
};
