/*
 * Lets the user set or lift an invoice's cancellation date and records the pressed button in
 * m_wahl before the dialog closes.
 */
#include "invoices/dlgrechstorno.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/message_service.h"

using platform::gui::FieldEdit;
using platform::runtime::Date;

DLGRECHSTORNO::DLGRECHSTORNO(QWidget* owner, Date stornoDate)
    : DLGRECHSTORNO_VO(owner)
    , m_date(stornoDate.isEmpty() ? Date::today() : stornoDate)
{
    addCommands<DLGRECHSTORNO>({{"PSHSTORNO", &DLGRECHSTORNO::PSHSTORNO},
                                {"PSHSTORNORUECK", &DLGRECHSTORNO::PSHSTORNORUECK},
                                {"PSHABBRUCH", &DLGRECHSTORNO::PSHABBRUCH}});
    control<FieldEdit>(QStringLiteral("SLESTORNO"))->setText(QString::fromStdString(m_date.toGerman()));
}

void DLGRECHSTORNO::PSHSTORNO()
{
    m_date = Date::fromGerman(control<FieldEdit>(QStringLiteral("SLESTORNO"))->text().toStdString());
    // The choice is set after this check, so a rejected text leaves it unchanged. m_date is then
    // empty, so read STORNODATE together with choice 1.
    if (m_date.isEmpty()) {
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Bitte richtiges Datum eingeben!"));
        return;
    }
    m_wahl = 1;
    accept();
}

// Does not read the date field; m_date keeps its last value.
void DLGRECHSTORNO::PSHSTORNORUECK()
{
    m_wahl = 2;
    accept();
}

void DLGRECHSTORNO::PSHABBRUCH()
{
    m_wahl = 3;
    reject();
}
