// Public holidays on a fixed calendar date (table FEIER).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Binds one member to each column of the schema by name; the members are constructed after the
// base they point to.
class dbFeier_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbFeier_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                        const QString& driver = {}, Where at = Where::here());

    // Day as text; a record with a blank day is skipped.
    db::Field TAG{this, "TAG"};
    db::Field MONAT{this, "MONAT"};
    db::Field BESCHR{this, "BESCHR"};
};
