/*
 * A line edit whose validator decides which text may stand in it. Keys, pastes, drops and the
 * middle button are first measured here, because the validator alone would refuse overlong text
 * without telling the user. The measuring applies to free text only: with a picture or a number
 * size textWidth() is 0 and the validator decides alone.
 */
#include "platform/gui/field_edit.h"

#include "platform/gui/field_text.h"
#include "platform/gui/input_limit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace platform::gui {

FieldEdit::FieldEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_validator(new FieldValidator(this))
{
    // QLineEdit does not own its validator; as a child of the edit it is deleted with it.
    setValidator(m_validator);
}

void FieldEdit::setFieldWidth(int width)
{
    m_validator->setWidth(width);
}

void FieldEdit::setPicture(const QString& picture)
{
    m_validator->setPicture(picture);
}

void FieldEdit::setUpperCase(bool upper)
{
    m_validator->setUpperCase(upper);
}

void FieldEdit::setNumber(int length, int decimals)
{
    m_validator->setNumber(length, decimals);
    setAlignment(length > 0 ? Qt::AlignRight : Qt::AlignLeft);
}

void FieldEdit::setTableText(bool on)
{
    m_validator->setTableText(on);
}

// In the validator a number size outranks a picture and a picture the width. No branch here clears
// what another one set, so an edit reused for a different type needs its old mode reset first.
void FieldEdit::setField(const dataserver::FieldSpec& spec)
{
    if (spec.type == 'N' || spec.type == 'F') {
        setNumber(spec.length, spec.decimals);
    } else if (spec.type == 'D') {
        setPicture(FieldText::picture(spec));
    } else {
        setFieldWidth(spec.length);
        setTableText(true);
    }
}

int FieldEdit::lengthWith(const QString& insertion) const
{
    // Inserted text replaces the selection: 8 characters with 3 selected and 4 pasted make 9.
    return int(text().size() - selectedText().size() + insertion.size());
}

bool FieldEdit::insertionFits(const QString& insertion)
{
    const int width = m_validator->textWidth();
    if (width == 0 || lengthWith(insertion) <= width)
        return true;
    InputLimit::refusePasted(width, lengthWith(insertion));
    return false;
}

void FieldEdit::pasteChecked()
{
    if (insertionFits(QGuiApplication::clipboard()->text()))
        paste();
}

void FieldEdit::keyPressEvent(QKeyEvent* event)
{
    const int width = m_validator->textWidth();
    if (width > 0 && !isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            pasteChecked();
            event->accept();
            return;
        }
        const QString typed = event->text();
        // Backspace, Enter and Escape carry no printable text and Ctrl combinations are commands,
        // so they still work in a full field.
        const bool inserts = !typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier);
        if (inserts && lengthWith(typed) > width) {
            InputLimit::refuseTyped(*this, width);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup() returns at once, so the menu has to delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste goes through the same check as the key.
    for (QAction* action : menu->actions()) {
        if (m_validator->textWidth() > 0 && action->text().startsWith(QLineEdit::tr("&Paste"))) {
            // Without this, QLineEdit's own paste would run as well, unchecked.
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteChecked(); });
        }
    }
    menu->popup(event->globalPos());
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection, where the desktop has one, at the cursor.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        // The pasted text does not replace the selection, so the whole present text must count.
        deselect();
        if (!insertionFits(QGuiApplication::clipboard()->text(QClipboard::Selection)))
            return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FieldEdit::dropEvent(QDropEvent* event)
{
    // Text moved inside the edit keeps its length.
    if (event->source() != this && event->mimeData()->hasText() && !isReadOnly()) {
        deselect();
        if (!insertionFits(event->mimeData()->text())) {
            event->ignore();
            return;
        }
    }
    QLineEdit::dropEvent(event);
}

Status FieldEdit::setValue(const QString& value)
{
    // The validator may rewrite its argument ("01022024" becomes "01.02.2024" under the date
    // picture), so it gets a copy, and the field changes only once that passes. setText() also
    // clears the modified flag.
    QString fitted = value;
    int pos = int(fitted.size());
    if (m_validator->validate(fitted, pos) == QValidator::Invalid)
        return makeError(ErrorCode::Overflow, "value does not fit the field", objectName().toStdString());
    setText(fitted);
    return success();
}

} // namespace platform::gui
