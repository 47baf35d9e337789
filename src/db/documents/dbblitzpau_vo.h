// Quick positions: ten shared slots, record n is slot n (table BLITZPAU).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

class dbBlitzPau_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbBlitzPau_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                           const QString& driver = {}, Where at = Where::here());

    db::Field B_POS{this, "B_POS"};
    db::Field B_KURZTEXT{this, "B_KURZTEXT"};
};
