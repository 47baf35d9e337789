// The edit of a user name: whatever is typed or set appears in capital letters.
#pragma once

#include <QLineEdit>

class NameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NameEdit(QWidget* parent = nullptr);
};

QWidget* makeNameEdit(QWidget* parent);
