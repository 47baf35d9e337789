// The report manager's print dialog's form: one tab page with the list of print definitions, the
// print button with the preview and set-up choices, and the exit.
#pragma once

#include "db/settings/dbsysdruck.h"
#include "shell/child_data_dialog.h"
#include "shell/table_page.h"

#include <QCheckBox>

namespace reportmanager {

// The list page: the definitions' status and description.
class TABSYSDRUCK_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};

class DTADLGDRUCK_VO : public ChildDataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    dbSysDruck& sysDruck() const { return static_cast<dbSysDruck&>(*table()); }
    TablePage& listPage() const { return *m_list; }
    QCheckBox* CHKVORSCHAU() const { return control<QCheckBox>(QStringLiteral("CHKVORSCHAU")); }
    QCheckBox* CHKSETUP() const { return control<QCheckBox>(QStringLiteral("CHKSETUP")); }

protected:
    explicit DTADLGDRUCK_VO(::WINSHELL* owner);

private:
    TablePage* m_list;
};

} // namespace reportmanager
