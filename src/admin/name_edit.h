// The edit of a user name: whatever is typed or set appears in capital letters, and no more than
// the 10 characters a name has can be typed.
#pragma once

#include <QLineEdit>

class NameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NameEdit(QWidget* parent = nullptr);
};

