/*
 * Reads a date range from two fields and closes once the range can be used.
 */
#include "invoices/dlgrevonbis.h"

#include "invoices/date_field.h"
#include "platform/gui/field_edit.h"

using platform::gui::FieldEdit;

DLGREVONBIS::DLGREVONBIS(QWidget* owner)
    : RE_DLGREVONBIS_VO(owner)
{
    addCommands<DLGREVONBIS>({{"PSHOK", &DLGREVONBIS::PSHOK}, {"PSHABBRUCH", &DLGREVONBIS::PSHABBRUCH}});
    setDefaultCommand(QStringLiteral("PSHOK"));
}

void DLGREVONBIS::PSHOK()
{
    auto* from = control<FieldEdit>(QStringLiteral("SLEVON"));
    m_von = readDateField(*from);
    m_bis = readDateField(*control<FieldEdit>(QStringLiteral("SLEBIS")));
    // 01.03.2024 without an end is refused, because the empty end sorts before the start; no start
    // with 31.03.2024 as the end passes.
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
