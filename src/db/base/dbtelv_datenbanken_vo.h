// The database list: the tables of the data folder, checked and taken over in record order.
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

class dbTELV_Datenbanken_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbTELV_Datenbanken_VO(const QString& file = {}, std::optional<bool> share = {},
                                   std::optional<bool> readOnly = {}, const QString& driver = {},
                                   Where at = Where::here());

    db::Field DB_NAME{this, "DB_NAME"};
    db::Field UPD{this, "UPD"};
    db::Field D_ZAP{this, "D_ZAP"};
    db::Field L1{this, "L1"};
    db::Field L2{this, "L2"};
};
