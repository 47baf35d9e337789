// Payment-term texts offered for an invoice (table ZAHLBEM).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Gives typed access to a table with a single text column.
class dbzahlbem_vo : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbzahlbem_vo(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                          const QString& driver = {}, Where at = Where::here());

    // The pick list asks for this column by the same string, so both names change together.
    db::TextField BEMERKUNG{this, "BEMERKUNG"};
};
