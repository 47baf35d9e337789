// A part of a window built from a control table of its own, mostly a tab page: its controls may be
// bound to the fields of its host's table (BoundFields), and each of its buttons runs the page's own
// command of the button's name, else the host's (a data window or data dialog). Shown larger than
// its form, its grids and multi-line texts grow (FormStretch).
//
//   class TABKUNDEDATEN1 : public FormPage {
//   public:
//       TABKUNDEDATEN1(CommandHost& host, dataserver::DataServer& server)
//           : FormPage(TABKUNDEDATEN1_VO::spec(), host, &server) {}   // "?" buttons run the host's PSHKNR
//   };
#pragma once

#include "platform/gui/bound_fields.h"
#include "platform/gui/command_table.h"
#include "platform/gui/form_controls.h"
#include "platform/gui/form_spec.h"

#include <QWidget>
#include <memory>

namespace platform::gui {

class FormPage : public QWidget, public CommandHost {
    Q_OBJECT
public:
    // Without a server no control is bound.
    FormPage(const FormSpec& spec, CommandHost& host, dataserver::DataServer* server = nullptr);
    ~FormPage() override;

    const FormSpec& spec() const { return m_spec; }
    template <class T>
    T* control(const QString& name) const { return m_controls.get<T>(name); }
    const FormControls& controls() const { return m_controls; }
    // The bound controls; nullptr without a server.
    BoundFields* fields() const { return m_fields.get(); }

    // The page's own command of that name, else its host's.
    CommandTable::Run command(const QString& name) const override;
    // The names of the page's buttons for which neither page nor host has a command.
    QStringList buttonsWithoutCommand() const;

protected:
    template <class X>
    void addCommands(std::initializer_list<CommandRow<X>> rows) { m_commands.add(static_cast<X*>(this), rows); }

private:
    const FormSpec& m_spec;
    CommandHost& m_host;
    FormControls m_controls;
    CommandTable m_commands;
    std::unique_ptr<BoundFields> m_fields;
};

} // namespace platform::gui
