// The station-slot table: one record per workstation slot; only its record locks matter.
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

class dbSys_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbSys_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                      const QString& driver = {}, Where at = Where::here());

    db::Field SYS{this, "SYS"};
};
