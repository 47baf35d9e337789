/*
 * Keeps the controls of a form twice: in a hash for lookup by upper-case name and in a vector for
 * the order of the table. Buttons get their commands either from a fixed list (bindCommands) or by
 * asking a resolver at each click (bindButtons). Names that match nothing are reported as
 * programmer errors.
 */
#include "platform/gui/form_controls.h"

#include "platform/gui/programmer_error.h"

#include <QAbstractButton>
#include <QSet>

namespace platform::gui {

// Only the address of the row is kept, so the control table must outlive this object.
void FormControls::add(const ControlSpec& spec, QWidget* widget)
{
    const QString key = QString::fromUtf8(spec.name).toUpper();
    if (m_byName.contains(key))
        flagProgrammerError(QStringLiteral("two controls named %1").arg(spec.name));
    // insert() replaces an earlier entry of the same key, while m_inOrder keeps both controls.
    m_byName.insert(key, {&spec, widget});
    m_inOrder.push_back({&spec, widget});
}

void FormControls::forEach(const std::function<void(const ControlSpec&, QWidget*)>& visit) const
{
    for (const Entry& entry : m_inOrder)
        visit(*entry.spec, entry.widget);
}

void FormControls::bindButtons(const Resolve& resolve) const
{
    for (const Entry& entry : m_inOrder) {
        auto* button = qobject_cast<QAbstractButton*>(entry.widget);
        // Check boxes and radio buttons are QAbstractButtons too, so the kind decides.
        if (!button || entry.spec->kind != Ctl::Button)
            continue;
        const QString name = QString::fromUtf8(entry.spec->name);
        // The lambda holds copies because it runs long after this call; what the resolver itself
        // refers to must still exist at the click. With the button as context, the connection ends
        // with it.
        QObject::connect(button, &QAbstractButton::clicked, button, [resolve, name] {
            if (const auto run = resolve(name))
                run();
            else
                flagProgrammerError(QStringLiteral("button %1 has no command").arg(name));
        });
    }
}

// Asks the resolver now, so commands added later are still listed as absent. Buttons marked
// kNoCommand are left out.
QStringList FormControls::buttonsWithoutCommand(const Resolve& resolve) const
{
    QStringList names;
    for (const Entry& entry : m_inOrder)
        if (entry.spec->kind == Ctl::Button && !(entry.spec->style & kNoCommand)
            && !resolve(QString::fromUtf8(entry.spec->name)))
            names << QString::fromUtf8(entry.spec->name);
    return names;
}

QWidget* FormControls::find(const QString& name) const
{
    auto it = m_byName.constFind(name.toUpper());
    if (it == m_byName.constEnd()) {
        flagProgrammerError(QStringLiteral("no control named %1").arg(name));
        return nullptr;
    }
    return it->widget;
}

void FormControls::reportWrongType(const QString& name, const char* wanted)
{
    flagProgrammerError(QStringLiteral("control %1 is no %2").arg(name, QString::fromUtf8(wanted)));
}

void FormControls::bindCommands(const std::vector<Command>& commands) const
{
    QSet<QString> bound;
    for (const auto& [name, run] : commands) {
        // value() gives an entry with null pointers for an unknown name, so a missing control and
        // one that is no button end in the same report.
        auto* button = qobject_cast<QAbstractButton*>(m_byName.value(name.toUpper()).widget);
        if (!button) {
            flagProgrammerError(QStringLiteral("command %1 has no button").arg(name));
            continue;
        }
        QObject::connect(button, &QAbstractButton::clicked, button, run);
        // Upper case like the hash keys, which the second pass compares with it.
        bound.insert(name.toUpper());
    }
    for (auto it = m_byName.constBegin(); it != m_byName.constEnd(); ++it) {
        if (it->spec->kind == Ctl::Button && !(it->spec->style & kNoCommand) && !bound.contains(it.key()))
            flagProgrammerError(QStringLiteral("button %1 has no command").arg(it->spec->name));
    }
}

} // namespace platform::gui
