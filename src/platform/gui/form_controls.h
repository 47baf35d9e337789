// The controls of one built form, found by name without regard to case; push buttons are bound
// to commands here.
#pragma once

#include "platform/gui/form_spec.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace platform::gui {

class FormControls {
public:
    void add(const ControlSpec& spec, QWidget* widget);

    // The control named `name`; a programmer error and nullptr when the form has none.
    QWidget* find(const QString& name) const;
    template <class T>
    T* get(const QString& name) const;

    using Command = std::pair<QString, std::function<void()>>;
    // Connects each button to its command. A command without a button and a button without a
    // command are programmer errors.
    void bindCommands(const std::vector<Command>& commands) const;

    using Resolve = std::function<std::function<void()>(const QString& name)>;
    // Connects each button to the command that `resolve` gives for the button's name when it is
    // clicked, so that commands a window adds after its form was built are found.
    void bindButtons(const Resolve& resolve) const;
    // The names of the buttons for which `resolve` gives no command.
    QStringList buttonsWithoutCommand(const Resolve& resolve) const;

    // Each control with its row of the control table, in the table's order.
    void forEach(const std::function<void(const ControlSpec&, QWidget*)>& visit) const;

private:
    static void reportWrongType(const QString& name, const char* wanted);

    struct Entry {
        const ControlSpec* spec;
        QWidget* widget;
    };
    QHash<QString, Entry> m_byName;  // key: upper-case name
    std::vector<Entry> m_inOrder;
};

template <class T>
T* FormControls::get(const QString& name) const
{
    QWidget* widget = find(name);
    if (!widget)
        return nullptr;
    T* typed = qobject_cast<T*>(widget);
    if (!typed)
        reportWrongType(name, T::staticMetaObject.className());
    return typed;
}

} // namespace platform::gui
