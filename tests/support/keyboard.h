// The user at the keyboard: keys go where the focus is, through the window system as real keys do
// (shortcuts and mnemonics included), and the test reads where the focus went. Between two keys the
// events the last one caused are handled, as the event loop does between a user's keys (a closed
// dialog gives the activation back to its window).
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <string>

namespace telv::test {

// What a window manager does when the active window closes: it activates a window still shown (a
// modal dialog first, else the main window). The offscreen platform leaves none active.
inline void activateRemainingWindow()
{
    if (QGuiApplication::focusWindow())
        return;
    QWidget* next = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!next && window->isVisible() && window->inherits("QMainWindow"))
            next = window;
    if (!next)
        return;
    next->activateWindow();
    static_cast<void>(QTest::qWaitFor([next] { return QGuiApplication::focusWindow() == next->windowHandle(); }));
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    QCoreApplication::processEvents();
    activateRemainingWindow();
}

// Types the text key by key; an umlaut or ß is the key of its own a German keyboard has.
inline void typeKeys(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
    QCoreApplication::processEvents();
    activateRemainingWindow();
}

// Alt and a letter; a button reached so clicks after a short flash, which the wait lets pass.
inline void pressMnemonic(QChar letter)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(letter.toUpper().unicode()), Qt::AltModifier);
    QTest::qWait(150);
    QCoreApplication::processEvents();
    activateRemainingWindow();
}

// The letter Alt reaches a button or menu item by: the one after a single ampersand, in lower case;
// a null character when the text has none.
inline QChar mnemonicLetter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return {};
}

// The object name of the control that has the focus.
inline std::string focused()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string("(nichts)");
}

// Shows the window and makes it the active one, so that keys reach it.
inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitFor([&window] {
        return QGuiApplication::focusWindow() == window.windowHandle() && window.isActiveWindow();
    });
}

} // namespace telv::test
