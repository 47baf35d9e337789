// The print-selection dialog's form: the list of print definitions, the print button with the
// preview and set-up choices, the full display and the status switch, the template legend and
// button; and the list's context menu with the alternative report switch.
#pragma once

#include "db/settings/dbsysdruck.h"
#include "platform/gui/gridbrowser.h"
#include "shell/data_dialog.h"
#include "shell/menu_spec.h"

#include <QCheckBox>

class DTADLGDRUCK_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    dbSysDruck& sysDruck() const { return static_cast<dbSysDruck&>(*table()); }
    platform::gui::GridBrowser* grid() const { return control<platform::gui::GridBrowser>(QStringLiteral("GRIDBROWSER")); }
    QCheckBox* CHKVORSCHAU() const { return control<QCheckBox>(QStringLiteral("CHKVORSCHAU")); }
    QCheckBox* CHKSETUP() const { return control<QCheckBox>(QStringLiteral("CHKSETUP")); }
    QCheckBox* CHK_ANZEIGE() const { return control<QCheckBox>(QStringLiteral("CHK_ANZEIGE")); }

protected:
    explicit DTADLGDRUCK_VO(QWidget* owner);
};

// The context menu of the list.
class MENDTADLGDRUCK_VO {
public:
    static const MenuSpec& spec();
};
