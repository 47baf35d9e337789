// Letter types that letter templates belong to (table B_TYPE).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Gives the three columns of a letter type as members, tied to the table by column name; the names
// must match those in schema().
class dbB_Type_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbB_Type_VO(const QString& file = {}, std::optional<bool> share = {},
                         std::optional<bool> readOnly = {}, const QString& driver = {},
                         Where at = Where::here());

    // Text with leading zeros, as in "000000007", so compare it as text of full width.
    db::Field T_NR{this, "T_NR"};
    db::Field T_BESCHR{this, "T_BESCHR"};
    db::Field T_WO{this, "T_WO"};
};
