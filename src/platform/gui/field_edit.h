// The editing contract that form edits and grid cells share: a value, whether it is empty
// (blanks only), whether the user changed it, and input longer than the field refused: typing stops
// at the width with a note, and text pasted by key, menu, middle button or drop is refused whole
// with a box (InputLimit).
#pragma once

#include "platform/dataserver/fieldspec.h"
#include "platform/gui/field_validator.h"
#include "platform/runtime/result.h"

#include <QLineEdit>

namespace platform::gui {

class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent = nullptr);

    // Width in characters; 0 means no limit. A picture's length is the width while it is set.
    void setFieldWidth(int width);
    // Input picture such as "99999", "99999.99", "99.99.9999", "XXX"; empty removes it.
    void setPicture(const QString& picture);
    // Typed letters become capitals.
    void setUpperCase(bool upper);
    // The field of a numeric table field: German number input of that length and decimals.
    void setNumber(int length, int decimals);
    // Refuses characters the tables' code page cannot hold.
    void setTableText(bool on);
    // Takes what a table field allows: its width and the tables' code page for text, its size for
    // numbers, the date picture for dates.
    void setField(const dataserver::FieldSpec& spec);

    QString value() const { return text(); }
    // Shows a value and marks the field unchanged. A value the field cannot hold is refused
    // (Overflow) and the field keeps what it showed.
    Status setValue(const QString& value);
    bool isEmpty() const { return text().trimmed().isEmpty(); }
    bool isChanged() const { return isModified(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The length of the text once the selection is replaced by `insertion`.
    int lengthWith(const QString& insertion) const;
    // False (after the box) when `insertion` makes the text longer than the field allows.
    bool insertionFits(const QString& insertion);
    // Pastes the clipboard's text when it fits.
    void pasteChecked();

    FieldValidator* m_validator;
};

} // namespace platform::gui
