#include "invoices/dlgrevonbis.h"

#include "platform/gui/field_edit.h"

using platform::gui::FieldEdit;
using platform::runtime::Date;

namespace {

// The date typed; an impossible one is the empty date, and the edit shows it so.
Date readDate(FieldEdit& edit)
{
    const Date date = Date::fromGerman(edit.text().toStdString());
    static_cast<void>(edit.setValue(date.isEmpty() ? QString() : QString::fromStdString(date.toGerman())));
    return date;
}

} // namespace

DLGREVONBIS::DLGREVONBIS(QWidget* owner)
    : RE_DLGREVONBIS_VO(owner)
{
    addCommands<DLGREVONBIS>({{"PSHOK", &DLGREVONBIS::PSHOK}, {"PSHABBRUCH", &DLGREVONBIS::PSHABBRUCH}});
    setDefaultCommand(QStringLiteral("PSHOK"));
}

void DLGREVONBIS::PSHOK()
{
    auto* from = control<FieldEdit>(QStringLiteral("SLEVON"));
    m_von = readDate(*from);
    m_bis = readDate(*control<FieldEdit>(QStringLiteral("SLEBIS")));
    if ((m_von.isEmpty() && m_bis.isEmpty()) || m_von > m_bis) {
        from->setFocus();
        return;
    }
    m_wahl = 1;
    accept();
}

void DLGREVONBIS::PSHABBRUCH()
{
    m_wahl = 0;
    reject();
}
