// The form of the DATANORM picker and of its list page.
#pragma once

#include "db/master/dbdatanorm.h"
#include "shell/data_dialog.h"
#include "shell/table_page.h"

class TABDATANORMBROW_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};

// The constructor is protected, so a window of this kind is made only through a derived class.
class DTADLGDATANORMSUCH_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    // The cast holds because the constructor hands DataDialog a dbDatanorm.
    dbDatanorm& datanorm() const { return static_cast<dbDatanorm&>(*table()); }
    TablePage& listPage() const { return *m_list; }

protected:
    explicit DTADLGDATANORMSUCH_VO(QWidget* owner);

private:
    TablePage* m_list;
};
