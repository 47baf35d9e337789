// Print definitions: one record per printable report of a program area (table SYSDRUCK).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Gives each column of a print definition a member, declared in file order. dbSysDruck adds the
// data folder and the operations on records, while renameFormerKindWords uses this class directly
// with a path it has found itself.
class dbSYSDRUCK_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbSYSDRUCK_VO(const QString& file = {}, std::optional<bool> share = {},
                           std::optional<bool> readOnly = {}, const QString& driver = {},
                           Where at = Where::here());

    // This column and D_INDEX_2 are rewritten by renameFormerKindWords, which changes their index
    // keys; D_INDEX_3 is left alone there.
    db::Field D_INDEX_1{this, "D_INDEX_1"};
    db::Field D_INDEX_2{this, "D_INDEX_2"};
    db::Field D_INDEX_3{this, "D_INDEX_3"};
    // Written by SwitchStatus right after the scope's field and under the same lock, so the two
    // are meant to change together.
    db::Field D_MODI{this, "D_MODI"};
    db::Field D_SUCHE{this, "D_SUCHE"};
    db::Field D_REP_NAME{this, "D_REP_NAME"};
    db::Field D_DBF_NAME{this, "D_DBF_NAME"};
    db::Field D_DBFSWAP{this, "D_DBFSWAP"};
    db::Field D_BESCHR{this, "D_BESCHR"};
    db::Field D_JOBNAME{this, "D_JOBNAME"};
    db::Field D_PRINTDAT{this, "D_PRINTDAT"};
    db::Field D_MESSAGE{this, "D_MESSAGE"};
    db::Field D_T_BLITZ{this, "D_T_BLITZ"};
    db::Field D_K_BLITZ{this, "D_K_BLITZ"};
    // A memo column: the ten bytes in the record only refer to the text, which is kept in a
    // separate memo file.
    db::Field D_L_BLITZ{this, "D_L_BLITZ"};
    db::Field D_VAR_1{this, "D_VAR_1"};
    db::Field D_WERT_1{this, "D_WERT_1"};
    db::Field D_VAR_2{this, "D_VAR_2"};
    db::Field D_WERT_2{this, "D_WERT_2"};
    db::Field D_VAR_3{this, "D_VAR_3"};
    db::Field D_WERT_3{this, "D_WERT_3"};
    db::Field D_VAR_4{this, "D_VAR_4"};
    db::Field D_WERT_4{this, "D_WERT_4"};
    db::Field D_VAR_5{this, "D_VAR_5"};
    db::Field D_WERT_5{this, "D_WERT_5"};
    db::Field D_DBFTABLE{this, "D_DBFTABLE"};
    db::Field D_LEER1{this, "D_LEER1"};
    db::Field D_LEER2{this, "D_LEER2"};
    db::Field D_LEER3{this, "D_LEER3"};
    db::Field D_MODAL{this, "D_MODAL"};
    db::Field D_ZOOM{this, "D_ZOOM"};
    db::Field D_SYMWIN{this, "D_SYMWIN"};
    db::Field D_WINGROSS{this, "D_WINGROSS"};
    db::Field D_L_R{this, "D_L_R"};
    db::Field D_R_R{this, "D_R_R"};
    db::Field D_T_R{this, "D_T_R"};
    db::Field D_B_R{this, "D_B_R"};
    db::Field D_LEER20{this, "D_LEER20"};
    db::Field D_LEER21{this, "D_LEER21"};
    // Set together with D_REP_NEU by SetAlternativeReport; switching it off also empties that
    // name.
    db::Field D_IST_NEU{this, "D_IST_NEU"};
    db::Field D_REP_NEU{this, "D_REP_NEU"};
    // Compared trimmed and in upper case by PRUEFEDRUCKBUTTON, so "Rechnung" counts as "RECHNUNG".
    db::Field D_VOR_REP{this, "D_VOR_REP"};
};
