// Base of every dialog form: builds its control table, finds controls by name and binds the
// push buttons to the hand-written class's commands. Its keys: Enter as form_keys.h says, the
// button "PSHOK" being the default button unless the window chooses another; each mnemonic letter
// once (the pages of a tab control are scopes of their own). It opens centred on its owner, or on
// the first of its owners' windows that is shown.
#pragma once

#include "platform/gui/command_table.h"
#include "platform/gui/form_controls.h"
#include "platform/gui/form_keys.h"
#include "platform/gui/form_spec.h"
#include "platform/runtime/routine_chain.h"

#include <QDialog>
#include <initializer_list>
#include <string>

namespace platform::gui {

class DialogWindow : public QDialog {
    Q_OBJECT
public:
    template <class T>
    T* control(const QString& name) const { return m_controls.get<T>(name); }

protected:
    DialogWindow(const FormSpec& spec, QWidget* owner);
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Enter presses the button of this command wherever the focus is; no other button is a default.
    // An empty name leaves the dialog without a default button.
    void setDefaultCommand(const QString& name);

    // Binds every push button of the form to the method of its row; checked here, so that a
    // misspelt name shows as a programmer error when the window is built. A command runs as the
    // routine "CLASS:COMMAND" of the error log's chain.
    template <class X>
    void bindCommands(std::initializer_list<CommandRow<X>> rows);

    FormControls& controls() { return m_controls; }
    const FormControls& controls() const { return m_controls; }

private:
    // "DDLGPW:PSHOK": the window's class and the command, in capitals.
    std::string routineName(const char* command) const;
    void centreOnShownOwner();

    QSize m_designedSize;  // the form's size in the units of its font, before any text grew it
    bool m_shown = false;
    EnterKey m_enter;

    FormControls m_controls;
};

template <class X>
void DialogWindow::bindCommands(std::initializer_list<CommandRow<X>> rows)
{
    X* self = static_cast<X*>(this);
    std::vector<FormControls::Command> commands;
    for (const CommandRow<X>& row : rows) {
        commands.emplace_back(QString::fromUtf8(row.name), [self, method = row.method, routine = routineName(row.name)] {
            const platform::runtime::RoutineScope scope(routine.c_str());
            (self->*method)();
        });
    }
    m_controls.bindCommands(commands);
}

// A dialog that runs modally through the message service, so that tests can play the user.
class ModalDialog : public DialogWindow {
    Q_OBJECT
public:
    // Returns when the dialog is closed, with its result code. A dialog its own set-up already
    // ended (a command closed it before it was shown) is not shown at all.
    int runModal();
    void done(int result) override;

protected:
    ModalDialog(const FormSpec& spec, QWidget* owner);

private:
    bool m_endedBeforeShow = false;
};

// A dialog that stays open beside its owner while the caller goes on.
class ModelessDialog : public DialogWindow {
    Q_OBJECT
protected:
    ModelessDialog(const FormSpec& spec, QWidget* owner);
};

} // namespace platform::gui
