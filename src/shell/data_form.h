// What data windows and data dialogs share: the table object they own, their commands by name, the
// pages of their tab control, all bound to that table, and SAVEWIN over every bound control.
#pragma once

#include "db/base/dbgrundserver.h"
#include "platform/gui/bound_fields.h"
#include "platform/gui/command_table.h"
#include "platform/gui/form_controls.h"
#include "platform/gui/tab_pages.h"

#include <memory>
#include <vector>

class DataForm {
public:
    // `table` may be empty: a dialog that only shows what it reads itself.
    explicit DataForm(std::unique_ptr<DBGRUNDSERVER> table);
    // Deletes the pages before the table, as their controls watch it.
    ~DataForm();
    DataForm(const DataForm&) = delete;
    DataForm& operator=(const DataForm&) = delete;

    DBGRUNDSERVER* table() const { return m_table.get(); }
    platform::gui::CommandTable& commands() { return m_commands; }
    const platform::gui::CommandTable& commands() const { return m_commands; }

    // The window's own controls: bound to the table where their names are fields; the control
    // "TABCONTROL" takes the pages.
    void attach(const platform::gui::FormControls& controls);
    // nullptr when the form has no tab control.
    platform::gui::TabPages* pages() const { return m_pages; }
    void addPage(const QString& symbol, const QString& label, platform::gui::FormPage* page);

    // Writes what the user changed on the form and its pages into the current record, under the
    // record's lock; a field another station changed since the form showed it is written only
    // after the user's Yes (FieldConflicts). True when nothing was pending or what the user kept was
    // written. A text that is no value of its field (a date that does not exist) is refused with a
    // box, and nothing is written; so is everything when another station deleted the record, and
    // the typed values stay in the controls.
    bool SAVEWIN();
    // True while a bound control holds what the user typed and SAVEWIN has not written yet.
    bool pending() const;

    // Flags each button of the form and its pages that has no command (a misspelt name).
    void checkButtons(const platform::gui::FormControls& own, const platform::gui::CommandHost& host) const;

private:
    std::vector<platform::gui::BoundFields*> boundFields() const;

    std::unique_ptr<DBGRUNDSERVER> m_table;
    platform::gui::CommandTable m_commands;
    std::unique_ptr<platform::gui::BoundFields> m_fields;
    platform::gui::TabPages* m_pages = nullptr;
};
