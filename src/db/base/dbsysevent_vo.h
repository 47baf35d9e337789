// The event table: reserved for event records (date, time, user).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Binds the three event columns by name; the strings must equal those in schema(), which the
// compiler does not check.
class dbSysEvent_VO : public db::GeneratedTable {
public:
    // Callable without an object, as the derived constructor needs the file name first.
    static const db::TableSchema& schema();
    explicit dbSysEvent_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                           const QString& driver = {}, Where at = Where::here());

    db::Field S_DATE{this, "S_DATE"};
    db::Field S_TIME{this, "S_TIME"};
    db::Field S_USER{this, "S_USER"};
};
