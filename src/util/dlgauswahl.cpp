/*
 * Fills one of two list boxes, picked by the sort flag, with the caller's entries and keeps the
 * returned text of the selected one. Fuell and sort may come in either order, since both refill
 * from the kept entries.
 */
#include "util/dlgauswahl.h"

dlgauswahl::dlgauswahl(QWidget* owner)
    : dlgAuswahl_VO(owner)
{
    bindCommands<dlgauswahl>({{"pshOK", &dlgauswahl::pshOK}, {"pshAbbruch", &dlgauswahl::pshAbbruch}});
    oDCLSTAW1->hide();
    oDCLSTAW2->hide();
    for (platform::gui::ListBox* list : {oDCLSTAW1, oDCLSTAW2})
        connect(list, &QListWidget::itemDoubleClicked, this, &dlgauswahl::pshOK);
}

void dlgauswahl::Fuell(const PickList& values)
{
    m_values = values;
    ausricht();
}

void dlgauswahl::sort(std::optional<bool> sorted)
{
    m_sorted = sorted.value_or(false);
    ausricht();
}

void dlgauswahl::ausricht()
{
    platform::gui::ListBox* list = chosenList();
    list->clear();
    for (const PickEntry& entry : m_values)
        list->addLine(entry.shown, entry.returned);
    list->show();
    list->raise();
    list->setFocus();
}

void dlgauswahl::pshOK()
{
    // With no selection the result is empty, yet the dialog still closes as accepted.
    m_result = chosenList()->selectedValue().value_or(QString());
    accept();
}

void dlgauswahl::pshAbbruch()
{
    m_result.clear();
    reject();
}
