// A list view whose double click reports the selected line to its owner window's TEST command.
#pragma once

#include <QTreeWidget>

class ARRAYLISTVIEW : public QTreeWidget {
    Q_OBJECT
public:
    explicit ARRAYLISTVIEW(QWidget* owner = nullptr);

    // The line at a point of the view, nullptr where there is none.
    QTreeWidgetItem* GetItemAtPosition(const QPoint& point) const;

protected:
    // Writes the selected line to the console and sends TEST("INHAL") to the owner window when
    // it has such a command.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
