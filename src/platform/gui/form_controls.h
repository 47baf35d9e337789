// The controls of one built form, found by name without regard to case; push buttons are bound
// to commands here.
#pragma once

#include "platform/gui/form_spec.h"

#include <QHash>
#include <QString>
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

private:
    static void reportWrongType(const QString& name, const char* wanted);

    struct Entry {
        const ControlSpec* spec;
        QWidget* widget;
    };
    QHash<QString, Entry> m_byName;  // key: upper-case name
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
