// The salutation table: salutations with the letter salutation that belongs to each.
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

class dbAnrede_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbAnrede_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                         const QString& driver = {}, Where at = Where::here());

    db::Field A_ANREDE{this, "A_ANREDE"};
    db::Field A_ANBRIEF{this, "A_ANBRIEF"};
    db::Field A_ANSCHL{this, "A_ANSCHL"};
};
