/*
 * Writes a form's changed fields into a record and asks the user about fields that another
 * workstation has changed meanwhile. Each round compares and writes in one update; if conflicts
 * turn up, nothing is written, the user answers, and the next round tries again with what is left.
 * The result is false only when the update itself fails.
 */
#include "shell/field_conflicts.h"

#include "platform/gui/message_service.h"
#include "shell/record_writer.h"

#include <QHash>

using platform::gui::FieldChange;
using platform::gui::MessageAnswer;

bool FieldConflicts::write(DBGRUNDSERVER& table, std::vector<FieldChange> changes) const
{
    // Holds the value the user agreed to overwrite, not just the field. If "A" was overruled and
    // the record holds "B" by the next round, the field counts as a conflict again.
    QHash<QString, QString> overruled;  // field -> the other value the user chose to overwrite
    while (!changes.empty()) {
        std::vector<Conflict> conflicts;
        // The comparison runs inside the update, so it judges the record as it stands when the
        // write is due.
        const bool written = RecordWriter(table).update([&] {
            for (const FieldChange& change : changes) {
                const auto other = changedElsewhere(change.field, table.FIELDGET(change.field));
                if (other && overruled.value(change.field) != other->theirs)
                    conflicts.push_back({change.field, *other});
            }
            // One open conflict holds back all changes, so the record is not half written while
            // the user decides. The list is copied because a later round may need it.
            return conflicts.empty() ? changes : std::vector<FieldChange>{};
        });
        if (!written)
            return false;
        if (conflicts.empty())
            return true;
        // Asked without the lock; the next round writes under it what the answers leave.
        for (const Conflict& conflict : conflicts) {
            // Keeping one's own entry leaves the change in the list for the next round; declining
            // removes it, and the other value stays.
            if (keepMine(conflict.other))
                overruled.insert(conflict.field, conflict.other.theirs);
            else
                std::erase_if(changes, [&](const FieldChange& change) { return change.field == conflict.field; });
        }
    }
    // Reached when no changes are left, either because none were given or because the user gave
    // them all up. That counts as success.
    return true;
}

std::optional<platform::gui::BoundFields::OtherValue> FieldConflicts::changedElsewhere(
    const QString& field, const platform::dataserver::FieldValue& stored) const
{
    // The first form that has a control for the field decides. A field on none of the forms is
    // never a conflict and is written as given.
    for (const platform::gui::BoundFields* form : m_forms)
        if (form->control(field))
            return form->changedElsewhere(field, stored);
    return std::nullopt;
}

bool FieldConflicts::keepMine(const platform::gui::BoundFields::OtherValue& other)
{
    return platform::gui::questionBox(QStringLiteral("ACHTUNG!"),
                                      QStringLiteral("Das Feld \"%1\" wurde inzwischen an einem anderen Arbeitsplatz "
                                                     "geändert.\r\nDort gespeichert: %2\r\nIhre Eingabe: %3\r\n"
                                                     "Soll Ihre Eingabe gespeichert werden?")
                                          .arg(other.label, other.theirs, other.mine),
                                      platform::gui::MessageButtons::YesNo, platform::gui::MessageIcon::Warning)
           == MessageAnswer::Yes;
}
