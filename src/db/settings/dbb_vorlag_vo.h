// Letter templates (table B_VORLAG).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Ties each column to a member built from the table object and the column's name. The base part is
// constructed before these members, so the table they are handed already has its base in place.
class dbB_Vorlag_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    // Explicit, because all parameters have defaults and a lone QString would otherwise convert
    // silently into a table. An empty optional stays distinguishable from a plain false.
    explicit dbB_Vorlag_VO(const QString& file = {}, std::optional<bool> share = {},
                           std::optional<bool> readOnly = {}, const QString& driver = {},
                           Where at = Where::here());

    db::Field B_NR{this, "B_NR"};
    db::Field K_NR{this, "K_NR"};
    db::Field B_A_R_NR{this, "B_A_R_NR"};
    db::Field WO{this, "WO"};
    db::Field T_NR{this, "T_NR"};
    db::Field T_BESCHR{this, "T_BESCHR"};
    db::Field B_R_BESCH{this, "B_R_BESCH"};
    db::Field B_REPORT{this, "B_REPORT"};
    db::Field B_DATUM{this, "B_DATUM"};
    db::Field B_BESCHR{this, "B_BESCHR"};
    db::Field B_INFO{this, "B_INFO"};
    db::Field B_ART{this, "B_ART"};
    db::Field B_BRIEF{this, "B_BRIEF"};
    db::Field B_LEER1{this, "B_LEER1"};
    db::Field B_LEER2{this, "B_LEER2"};
    db::Field B_LEER3{this, "B_LEER3"};
    db::Field B_LEER4{this, "B_LEER4"};
    db::Field B_LEER5{this, "B_LEER5"};
};
