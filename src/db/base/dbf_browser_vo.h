// The grid-layout table: one record per column of a user's or the general layout of a grid.
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Pairs the table's column list with one typed member per column, tied to it by name.
class dbF_Browser_VO : public db::GeneratedTable {
public:
    // Static, because dbF_Browser calls it for a constructor argument, before any base object
    // exists.
    static const db::TableSchema& schema();
    explicit dbF_Browser_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                            const QString& driver = {}, Where at = Where::here());

    // Names and types follow schema(): a LogicField for 'L', a TextField for 'C', a NumberField
    // for 'N'. Change both together.
    db::LogicField F_MUSS{this, "F_MUSS"};
    db::TextField F_FOLGE{this, "F_FOLGE"};
    db::TextField F_FENSTER{this, "F_FENSTER"};
    db::TextField F_ART{this, "F_ART"};
    db::TextField F_AKTIV{this, "F_AKTIV"};
    db::TextField F_USER{this, "F_USER"};
    db::LogicField F_FELD_AKT{this, "F_FELD_AKT"};
    db::TextField F_FELD_NAM{this, "F_FELD_NAM"};
    db::LogicField F_FELD_IND{this, "F_FELD_IND"};
    db::TextField F_FELD_AUS{this, "F_FELD_AUS"};
    db::TextField F_FELD_CAP{this, "F_FELD_CAP"};
    db::NumberField F_FELD_LAE{this, "F_FELD_LAE"};
    db::TextField F_LEER{this, "F_LEER"};
};
