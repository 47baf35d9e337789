/*
 * Decides what Enter does in a form and which control gets the focus first or next. An Enter
 * passes through EnterKey twice: note() records the focused control when the key is announced, and
 * press(), called from handle(), compares that record with the focus once the key reaches the
 * form. Without the record, a field that moved the focus itself could not be told from one that
 * left the key alone. firstInput() and nextInTabOrder() both walk Qt's focus chain and filter it
 * with takesTab().
 */
#include "platform/gui/form_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace platform::gui {

namespace {

// A control the user fills in and leaves for the next one.
bool isField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QCheckBox*>(widget)
           || qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QAbstractSpinBox*>(widget);
}

// Where Tab goes round: the window, or the frame of a window inside the main window.
const QWidget* tabScope(const QWidget* widget)
{
    while (widget->parentWidget() && !widget->isWindow() && widget->windowType() != Qt::SubWindow)
        widget = widget->parentWidget();
    return widget;
}

bool takesTab(const QWidget* widget)
{
    // Visibility is asked relative to the window, so the test also works before the window is
    // shown. A control with a focus proxy is passed over because the focus would land on the
    // proxy.
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(widget->window())
           && !widget->focusProxy();
}

// Text the user can type into, and whether it is empty.
bool writable(const QWidget* widget, bool* empty)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(widget); edit && !edit->isReadOnly()) {
        *empty = edit->text().trimmed().isEmpty();
        return true;
    }
    if (auto* text = qobject_cast<const QPlainTextEdit*>(widget); text && !text->isReadOnly()) {
        *empty = text->toPlainText().trimmed().isEmpty();
        return true;
    }
    return false;
}

} // namespace

QWidget* firstInput(const QWidget& form, bool emptyFirst)
{
    QWidget* firstControl = nullptr;
    QWidget* firstField = nullptr;
    const QWidget* start = &form;
    // The focus chain is a ring through the whole window, so the walk ends on returning to the
    // form, and controls outside the form are filtered out.
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!form.isAncestorOf(w) || !takesTab(w))
            continue;
        if (!firstControl)
            firstControl = w;
        bool empty = false;
        if (!writable(w, &empty))
            continue;
        if (!emptyFirst || empty)
            return w;
        if (!firstField)
            firstField = w;
    }
    // Reached with emptyFirst when the writable texts are all filled, or when there is none at
    // all.
    return firstField ? firstField : firstControl;
}

QWidget* nextInTabOrder(const QWidget& from)
{
    const QWidget* scope = tabScope(&from);
    for (QWidget* w = from.nextInFocusChain(); w && w != &from; w = w->nextInFocusChain())
        if (tabScope(w) == scope && takesTab(w))
            return w;
    return nullptr;
}

bool EnterKey::handle(QKeyEvent& event, const QWidget& form, const std::function<void()>& moveOn)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    switch (press(form)) {
    case EnterAction::None:
        return false;
    case EnterAction::MoveOn:
        moveOn();
        break;
    case EnterAction::Pressed:
        break;
    }
    event.accept();
    return true;
}

QPushButton* defaultButton(const QWidget& form)
{
    for (QPushButton* button : form.findChildren<QPushButton*>())
        if (button->isDefault() && button->isEnabled() && button->isVisible() && button->window() == form.window())
            return button;
    return nullptr;
}

void EnterKey::note(const QEvent& event)
{
    // Qt sends ShortcutOverride ahead of the key press, so the focus is recorded before a control
    // can react to the key by moving it.
    if (event.type() != QEvent::ShortcutOverride)
        return;
    const int key = static_cast<const QKeyEvent&>(event).key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_pressedIn = QApplication::focusWidget();
}

EnterAction EnterKey::press(const QWidget& form)
{
    QWidget* focus = QApplication::focusWidget();
    // The QPointer is null when note() recorded nothing or the widget has been deleted since;
    // neither counts as handed on.
    const bool handedOn = m_pressedIn && m_pressedIn != focus;
    m_pressedIn = nullptr;
    if (handedOn || !focus || !form.isAncestorOf(focus))
        return EnterAction::None;
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
        // A disabled button still counts as pressed, which keeps Enter from falling through to the
        // default button.
        if (button->isEnabled())
            button->click();
        return EnterAction::Pressed;
    }
    if (QPushButton* button = defaultButton(form)) {
        button->click();
        return EnterAction::Pressed;
    }
    // A grid or a list keeps Enter to itself unless the form has a default button.
    return isField(focus) ? EnterAction::MoveOn : EnterAction::None;
}

} // namespace platform::gui
