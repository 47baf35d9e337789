// Places (windows) in which letter types are offered (table B_WO).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Couples the two columns to members on top of the generic table base.
class dbB_WO_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbB_WO_VO(const QString& file = {}, std::optional<bool> share = {},
                       std::optional<bool> readOnly = {}, const QString& driver = {},
                       Where at = Where::here());

    // The string, not the member's own name, ties the member to its column in schema().
    db::Field WO{this, "WO"};
    db::Field FENSTER{this, "FENSTER"};
};
