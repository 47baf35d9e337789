// A group of numeric fields of one record that a totals run computes: compared with the stored
// values at the field's decimals, and written together under one record lock only when one differs.
// An unchanged group costs no lock and no write.
#pragma once

#include "db/base/dbgrundserver.h"
#include "orders/fixed_point.h"

#include <QString>
#include <functional>
#include <vector>

namespace orders {

class FieldGroup {
public:
    enum class Outcome { Unchanged, Written, Refused, TooLarge };

    // Sets the computed value of `field` (in units of its decimals), replacing an earlier one.
    void set(const QString& field, int decimals, Units value);
    // The computed value of a field set before.
    Units value(const QString& field) const;

    // Whether a computed value differs from the current record's stored one.
    bool differs(DBGRUNDSERVER& table) const;
    // Whether every value fits its field of the table.
    bool fits(DBGRUNDSERVER& table) const;
    // Writes the group into the current record when it differs: lock (with the table's retries and
    // question), `underLock` (may set values from the re-read record), write, commit, unlock.
    // Refused: the lock or a write was refused; the record keeps what was committed before.
    // TooLarge: a value does not fit its field; nothing was written.
    Outcome write(DBGRUNDSERVER& table, const std::function<void(FieldGroup&)>& underLock = {});

private:
    struct Target {
        QString field;
        int decimals;
        Units value;
    };
    std::vector<Target> m_targets;
};

} // namespace orders
