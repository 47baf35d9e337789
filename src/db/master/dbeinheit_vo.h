// The unit table: the unit codes that articles and positions are counted in.
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Binds one member to each column of the schema by name; the members are constructed after the
// base they point to.
class dbEinheit_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbEinheit_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                          const QString& driver = {}, Where at = Where::here());

    // The unit code, at most five characters, and the table's only indexed column.
    db::Field E_EINHEIT{this, "E_EINHEIT"};
    db::Field E_BESCHR{this, "E_BESCHR"};
    db::Field E_VORGABE{this, "E_VORGABE"};
    db::Field E_LAENGE{this, "E_LAENGE"};
    db::Field E_DEZ{this, "E_DEZ"};
    db::Field E_LEER{this, "E_LEER"};
};
