/*
 * Checks input before it reaches the document: a key or a paste is first applied to a copy of the
 * text by withInsertion, and the base class gets the event only if that result fits. Inside the
 * editor a line break is a single LF; value() and setValue() convert at the boundary. The width is
 * measured on the stored form.
 */
#include "platform/gui/multi_line_edit.h"

#include "platform/gui/field_validator.h"
#include "platform/gui/input_limit.h"
#include "platform/gui/message_service.h"

#include <QKeyEvent>
#include <QMimeData>

namespace platform::gui {

MultiLineEdit::MultiLineEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

int MultiLineEdit::storedLength(const QString& text)
{
    // Each LF is counted once more for its CR: "a\nb" has 3 characters here and 4 when stored.
    return int(text.size() + text.count(QLatin1Char('\n')));
}

QString MultiLineEdit::value() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

bool MultiLineEdit::holds(const QString& text) const
{
    return (m_width == 0 || storedLength(text) <= m_width) && (!m_tableText || tableCanHold(text));
}

Status MultiLineEdit::setValue(const QString& value)
{
    QString text = value;
    // CR LF must go first; replacing single CRs before it would turn one break into two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    // Checked before the editor is touched, so a refused value leaves the shown text as it was.
    if (!holds(text))
        return makeError(ErrorCode::Overflow, "value does not fit the field", objectName().toStdString());
    setPlainText(text);
    document()->setModified(false);
    return success();
}

QString MultiLineEdit::withInsertion(const QString& insertion) const
{
    const QTextCursor cursor = textCursor();
    const QString text = toPlainText();
    // Without a selection both positions equal the cursor, and this is a plain insertion.
    return text.left(cursor.selectionStart()) + insertion + text.mid(cursor.selectionEnd());
}

bool MultiLineEdit::tooLong(const QString& text) const
{
    return m_width > 0 && storedLength(text) > m_width;
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    // Backspace, arrows and the like carry no printable text and pass unchecked.
    const bool inserts = lineBreak || (!typed.isEmpty() && typed.at(0).isPrint());
    if (inserts && !(event->modifiers() & Qt::ControlModifier)) {
        const QString result = withInsertion(typed);
        if (tooLong(result)) {
            InputLimit::refuseTyped(*this, m_width);
            return;
        }
        // The length fits at this point, so a character the tables cannot hold is the cause, and
        // the width note would mislead.
        if (!holds(result)) {
            MessageService::current().beep();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Every paste comes here: the key, the menu, the middle button and a drop.
void MultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText()) {
        const QString result = withInsertion(source->text());
        if (tooLong(result)) {
            InputLimit::refusePasted(m_width, storedLength(result));
            return;
        }
        if (!holds(result)) {
            MessageService::current().beep();
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace platform::gui
