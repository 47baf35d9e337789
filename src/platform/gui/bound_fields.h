// The controls of a form bound to the fields of a table: every edit, multi-line edit and check box
// whose name is a field of the data server. Each takes its width, picture or number size from the
// field. They show the current record and follow the server's notifications; what the user types
// stays pending in the controls until the window writes it (changes(), written by the window's
// SAVEWIN under the record lock). A move to another record shows that record and drops what was
// pending; a field written by someone else is shown unless the user has changed its control, and
// a save can ask whether another station changed a field since its control showed it.
// Without a current record (an empty table, the end of the table) the controls are disabled.
#pragma once

#include "platform/dataserver/dataserver.h"
#include "platform/dataserver/serverobserver.h"
#include "platform/gui/form_controls.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace platform::gui {

struct FieldChange {
    QString field;
    dataserver::FieldValue value;
};

class BoundFields : private dataserver::ServerObserver {
public:
    BoundFields(dataserver::DataServer& server, const FormControls& controls);
    ~BoundFields() override;
    BoundFields(const BoundFields&) = delete;
    BoundFields& operator=(const BoundFields&) = delete;

    QStringList fields() const;
    // The control bound to the field; nullptr when none is.
    QWidget* control(const QString& field) const;

    // Shows the current record; with `keepChanged` the controls the user changed keep their text.
    void load(bool keepChanged = false);
    bool pending() const;
    // The values of the changed controls. A text that is no value of its field (a date that does
    // not exist) is left out and its field named in `invalid`.
    std::vector<FieldChange> changes(QStringList* invalid = nullptr) const;

    // What the field's control offers when `stored` is the field's value now: empty while another
    // station has not changed the field since the control showed it, or when it holds what the
    // user typed; else how the control shows the other value, the user's text and the field's
    // label on the form.
    struct OtherValue {
        QString label;
        QString theirs;
        QString mine;
    };
    std::optional<OtherValue> changedElsewhere(const QString& field, const dataserver::FieldValue& stored) const;

private:
    struct Binding {
        QString field;
        dataserver::FieldSpec spec;
        QWidget* widget = nullptr;
        QString shown;   // the control's text as last loaded
        QString loaded;  // the field's value then, as FieldText shows it
        QString label;  // the text of the label "SC_" + field, without its colon; else the field's name
    };

    const Binding* binding(const QString& field) const;

    static QString textOf(const Binding& binding);
    static void show(const Binding& binding, const QString& text);
    void serverNotified(dataserver::DataServer& server, dataserver::Notification what) override;

    dataserver::DataServer& m_server;
    std::vector<Binding> m_bindings;
};

} // namespace platform::gui
