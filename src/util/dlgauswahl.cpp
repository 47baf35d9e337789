#include "util/dlgauswahl.h"

dlgauswahl::dlgauswahl(QWidget* owner)
    : dlgAuswahl_VO(owner)
{
    bindCommands<dlgauswahl>({{"pshOK", &dlgauswahl::pshOK}, {"pshAbbruch", &dlgauswahl::pshAbbruch}});
    oDCLSTAW1->hide();
    oDCLSTAW2->hide();
    for (QListWidget* list : {oDCLSTAW1, oDCLSTAW2})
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
    QListWidget* list = chosenList();
    list->clear();
    for (const PickEntry& entry : m_values) {
        auto* item = new QListWidgetItem(entry.shown);
        item->setData(Qt::UserRole, entry.returned);
        list->addItem(item);
    }
    list->show();
    list->raise();
    list->setFocus();
}

void dlgauswahl::pshOK()
{
    const QList<QListWidgetItem*> selected = chosenList()->selectedItems();
    m_result = selected.isEmpty() ? QString() : selected.first()->data(Qt::UserRole).toString();
    accept();
}

void dlgauswahl::pshAbbruch()
{
    m_result.clear();
    reject();
}
