// The update-command table: the commands that adapt data taken over from an older installation.
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

class dbTELV_Update_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbTELV_Update_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                              const QString& driver = {}, Where at = Where::here());

    db::NumberField LFDNR{this, "LFDNR"};
    db::TextField VERSION{this, "VERSION"};
    db::TextField BEFEHL{this, "BEFEHL"};
    db::TextField P1{this, "P1"};
    db::TextField P2{this, "P2"};
    db::TextField P3{this, "P3"};
};
