// The keys every form shares, as an office user expects them: Enter presses the push button that
// has the focus; in a field it presses the form's default button (its obvious OK) or, where the form
// has none, moves on to the next control as Tab does. A default button is chosen, never taken
// implicitly, so that Enter never runs a button that changes data on its own.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QEvent;
class QKeyEvent;
class QPushButton;

namespace platform::gui {

enum class EnterAction {
    None,     // not for the form: the focus is outside it or on a control that keeps Enter
    Pressed,  // a button was pressed
    MoveOn,   // the form moves the focus on to its next control
};

// The Enter key of one form (a dialog or a window), for the Enter that no control of it took.
class EnterKey {
public:
    // From the form's event(): remembers the control that has the focus as Enter is pressed.
    void note(const QEvent& event);
    // What Enter does; None as well when the control handed the focus on itself (a field whose
    // Enter moves to the next one), so that the form does not act a second time.
    EnterAction press(const QWidget& form);
    // The form's keyPressEvent: does what Enter does, `moveOn` moving the focus to the next
    // control; true (the event accepted) when the form acted.
    bool handle(QKeyEvent& event, const QWidget& form, const std::function<void()>& moveOn);

private:
    QPointer<QWidget> m_pressedIn;
};

// The form's enabled default button in view; nullptr when it has none.
QPushButton* defaultButton(const QWidget& form);

// The field of `form` that the user types into first, in the order Tab visits them: the first
// enabled, writable text field (with `emptyFirst`, the first such field that is still empty, as
// in a new record), else the first control Tab reaches; nullptr when none takes the focus.
QWidget* firstInput(const QWidget& form, bool emptyFirst = false);
// The control Tab reaches after `from` inside its window; nullptr when none.
QWidget* nextInTabOrder(const QWidget& from);

} // namespace platform::gui
