// Multi-line edit for template texts: besides the usual editing commands, one command per
// placeholder inserts the placeholder ("<<NACHNAME>>") at the caret.
#pragma once

#include <QPlainTextEdit>

class MyMLE : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MyMLE(QWidget* owner = nullptr) : QPlainTextEdit(owner) {}

    // Runs the menu command named `MENDATENBANKFELDER` followed by an item name ("UNDO",
    // "MARKALL", "NACHNAME"...); false for a name that is no such command.
    bool menuCommand(const QString& name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
