// Commands by name: the PSH... methods of a window, dialog or page, looked up when one of its
// buttons, a menu item or a grid asks for one. Names are found without regard to case.
//
//   m_commands.add<DTAKUNDEN>(this, {{"PSHKNR", &DTAKUNDEN::PSHKNR}, {"PSHANREDE", &DTAKUNDEN::PSHANREDE}});
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <initializer_list>

namespace platform::gui {

// One row of a command table: {"PSHENDE", &X::PSHENDE}.
template <class X>
struct CommandRow {
    const char* name;
    void (X::*method)();
};

class CommandTable {
public:
    using Run = std::function<void()>;

    // A second command of the same name replaces the first (a window overriding its base).
    void add(const QString& name, Run run) { m_runs.insert(name.toUpper(), std::move(run)); }
    template <class X>
    void add(X* self, std::initializer_list<CommandRow<X>> rows)
    {
        for (const CommandRow<X>& row : rows)
            add(QString::fromUtf8(row.name), [self, method = row.method] { (self->*method)(); });
    }
    // The command of that name; empty when there is none.
    Run find(const QString& name) const { return m_runs.value(name.toUpper()); }

private:
    QHash<QString, Run> m_runs;  // key: upper-case name
};

// What carries commands by name: data windows, data dialogs and their pages. A page's button that
// the page has no command for runs its host's command of the same name; menus and grids ask the
// window they serve.
class CommandHost {
public:
    virtual ~CommandHost() = default;
    // The command of that name, empty when the host carries none.
    virtual CommandTable::Run command(const QString& name) const = 0;
};

} // namespace platform::gui
