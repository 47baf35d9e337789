// The base of the data dialogs: a modal dialog over one table object that it owns (or over none,
// for a dialog that only shows what it reads), built from its control table. Controls named like
// fields of the table are bound to them, pages of its tab control too (FormPage); buttons run the
// dialog's commands by name, a page's buttons the page's own command first. What the user typed is
// written into the current record under its lock (SAVEWIN) whenever the dialog ends.
//
//   class DTADLGKUN_SUCHE_NEU : public DataDialog {
//       DTADLGKUN_SUCHE_NEU(QWidget* owner)
//           : DataDialog(DTADLGKUN_SUCHE_NEU_VO::spec(), owner, std::make_unique<dbkunden>())
//       {
//           addPage("TABKUNDEDATEN1", "F2 Grunddaten", new TABKUNDEDATEN1(*this, table()->server()));
//           addCommands<DTADLGKUN_SUCHE_NEU>({{"PSHOK", &DTADLGKUN_SUCHE_NEU::PSHOK}});
//           setDefaultCommand("PSHOK");
//           setHelpTopic("KundenSchnelleintrag");   // the "?" button PSHHILFE shows it
//       }
//   };
#pragma once

#include "db/base/dbgrundserver.h"
#include "platform/gui/dialog_window.h"
#include "shell/data_form.h"

#include <memory>

class DataDialog : public platform::gui::ModalDialog, public platform::gui::CommandHost {
    Q_OBJECT
public:
    ~DataDialog() override;

    // nullptr for a dialog without a table.
    DBGRUNDSERVER* table() const { return m_form.table(); }
    // nullptr for a dialog without a tab control.
    platform::gui::TabPages* pages() const { return m_form.pages(); }

    platform::gui::CommandTable::Run command(const QString& name) const override;
    bool SAVEWIN() { return m_form.SAVEWIN(); }
    // Runs the dialog modally; returns when it has ended.
    int Show() { return runModal(); }
    // Shows the help topic, when one is set.
    void PSHHILFE();

    void done(int result) override;

protected:
    DataDialog(const platform::gui::FormSpec& spec, QWidget* owner, std::unique_ptr<DBGRUNDSERVER> table);

    template <class X>
    void addCommands(std::initializer_list<platform::gui::CommandRow<X>> rows)
    {
        m_form.commands().add(static_cast<X*>(this), rows);
    }
    void addCommand(const QString& name, platform::gui::CommandTable::Run run)
    {
        m_form.commands().add(name, std::move(run));
    }
    void addPage(const QString& symbol, const QString& label, platform::gui::FormPage* page);
    // Enter presses the button of this command wherever the focus is; no other button is a default.
    void setDefaultCommand(const QString& name);
    void setHelpTopic(const QString& topic) { m_helpTopic = topic; }
    const QString& helpTopic() const { return m_helpTopic; }

    void showEvent(QShowEvent* event) override;

private:
    DataForm m_form;
    QString m_helpTopic;
    bool m_checked = false;
};
