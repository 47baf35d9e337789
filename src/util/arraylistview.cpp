/*
 * Passes a double click on to the window that holds the view, by method name, so the view needs no
 * knowledge of that window's class.
 */
#include "util/arraylistview.h"

#include <QMetaObject>
#include <QTextStream>

namespace {

void writeConsoleLine(const QString& line)
{
    QTextStream(stdout) << line << Qt::endl;
}

} // namespace

ARRAYLISTVIEW::ARRAYLISTVIEW(QWidget* owner)
    : QTreeWidget(owner)
{
    setRootIsDecorated(false);
}

QTreeWidgetItem* ARRAYLISTVIEW::GetItemAtPosition(const QPoint& point) const
{
    writeConsoleLine("TEST");
    return itemAt(point);
}

void ARRAYLISTVIEW::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    writeConsoleLine(selected.isEmpty() ? QString() : selected.first()->text(0));
    QWidget* owner = window();
    // The method must be known to Qt's meta-object, as a slot or Q_INVOKABLE; otherwise the call
    // is skipped.
    if (owner->metaObject()->indexOfMethod("TEST(QString)") >= 0)
        QMetaObject::invokeMethod(owner, "TEST", Q_ARG(QString, QStringLiteral("INHAL")));
    QTreeWidget::mouseDoubleClickEvent(event);
}
