// VAT rates offered by the pick lists: one rate per record (table MWST).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

class dbMWST_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbMWST_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                       const QString& driver = {}, Where at = Where::here());

    db::Field M_NR{this, "M_NR"};
    db::Field M_MWST{this, "M_MWST"};
    db::Field M_BESCHR{this, "M_BESCHR"};
    db::Field M_VORGABE{this, "M_VORGABE"};
    db::Field M_LEER{this, "M_LEER"};
};
