/*
 * Turns the text into capitals on each change; setText fires the signal again, and that pass ends
 * because nothing is left to change.
 */
#include "admin/name_edit.h"

#include "admin/user_records.h"

NameEdit::NameEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(kMaxUserNameLength);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            // setText moves the cursor to the end, so its place is kept and set again.
            const int cursor = cursorPosition();
            setText(upper);
            setCursorPosition(cursor);
        }
    });
}

