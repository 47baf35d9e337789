// The print-definition manager's form: the grid of an area's definitions, the fields of the current
// one, its status, template and copy buttons.
#pragma once

#include "db/settings/dbsysdruck.h"
#include "platform/gui/gridbrowser.h"
#include "shell/child_data_dialog.h"

#include <QCheckBox>
#include <QPushButton>

namespace reportmanager {

class DTADLGMASKE_VO : public ChildDataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    dbSysDruck& sysDruck() const { return static_cast<dbSysDruck&>(*table()); }
    platform::gui::GridBrowser* grid() const { return control<platform::gui::GridBrowser>(QStringLiteral("GRIDBROWSER")); }
    QPushButton* button(const char* name) const { return control<QPushButton>(QString::fromLatin1(name)); }
    QCheckBox* D_IST_NEU() const { return control<QCheckBox>(QStringLiteral("D_IST_NEU")); }

protected:
    explicit DTADLGMASKE_VO(::WINSHELL* owner);
};

} // namespace reportmanager
