// A save of what the user typed on a form into a record that other stations may have changed since
// the form showed it. Under the record's lock each field is compared with what its control showed:
// a field another station changed meanwhile is written only when the user says so, after a
// question that shows the other value; fields the other station left alone are written as typed,
// so changes of different fields merge. No lock is held while the user is asked.
#pragma once

#include "db/base/dbgrundserver.h"
#include "platform/gui/bound_fields.h"

#include <vector>

class FieldConflicts {
public:
    // `forms`: the bound controls the changes come from.
    explicit FieldConflicts(std::vector<const platform::gui::BoundFields*> forms) : m_forms(std::move(forms)) {}

    // Writes `changes` into the current record of `table`; a change the user gives up for the other
    // value is left out. False when the record could not be written (lock refused, record deleted).
    bool write(DBGRUNDSERVER& table, std::vector<platform::gui::FieldChange> changes) const;

private:
    struct Conflict {
        QString field;
        platform::gui::BoundFields::OtherValue other;
    };

    std::optional<platform::gui::BoundFields::OtherValue> changedElsewhere(
        const QString& field, const platform::dataserver::FieldValue& stored) const;
    static bool keepMine(const platform::gui::BoundFields::OtherValue& other);

    std::vector<const platform::gui::BoundFields*> m_forms;
};
