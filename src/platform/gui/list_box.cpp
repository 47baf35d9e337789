#include "platform/gui/list_box.h"

#include <QCollator>
#include <QKeyEvent>

namespace platform::gui {

namespace {

constexpr int kValueRole = Qt::UserRole;

class CollatedLine : public QListWidgetItem {
public:
    CollatedLine(const QString& shown, const QString& value) : QListWidgetItem(shown)
    {
        setData(kValueRole, value);
    }

    bool operator<(const QListWidgetItem& other) const override
    {
        static const QCollator collator = [] {
            QCollator c{QLocale(QLocale::German, QLocale::Germany)};
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        return collator.compare(text(), other.text()) < 0;
    }
};

} // namespace

void ListBox::keyPressEvent(QKeyEvent* event)
{
    QListWidget::keyPressEvent(event);
    // An arrow key from a line that was only marked (the list just got the focus) leaves the new
    // line marked but not selected; the user sees it marked and expects Enter to take it.
    if (QListWidgetItem* current = currentItem(); current && !current->isSelected())
        setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
}

void ListBox::addLine(const QString& shown, const QString& value)
{
    addItem(new CollatedLine(shown, value));
}

std::optional<QString> ListBox::selectedValue() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.first()->data(kValueRole).toString();
}

} // namespace platform::gui
