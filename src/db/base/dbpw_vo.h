// The password table: reserved fields; its file marks a data folder.
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Ties the columns to the table object: each member hands over this object and a column name that
// must match an entry in schema().
class dbPW_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbPW_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                     const QString& driver = {}, Where at = Where::here());

    // Member initialisers run after the base constructor, so the base part already exists here.
    db::Field NAME{this, "NAME"};
    db::Field PW{this, "PW"};
    db::Field ART{this, "ART"};
    db::Field LAST{this, "LAST"};
    db::Field TIME{this, "TIME"};
    db::Field BEMERK{this, "BEMERK"};
};
