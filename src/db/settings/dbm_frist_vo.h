// Dunning levels: days, fee, tone and texts of each level (table M_FRIST).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

class dbM_Frist_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbM_Frist_VO(const QString& file = {}, std::optional<bool> share = {},
                          std::optional<bool> readOnly = {}, const QString& driver = {},
                          Where at = Where::here());

    // Declared in the class's own order; the file holds MAHNGEB fourth.
    db::Field ART{this, "ART"};
    db::Field TMAHN{this, "TMAHN"};
    db::Field TDRIST{this, "TDRIST"};
    db::Field N_ERSTELLT{this, "N_ERSTELLT"};
    db::Field VORLAGE{this, "VORLAGE"};
    db::Field ART_TEXT{this, "ART_TEXT"};
    db::Field U_FREUNDL{this, "U_FREUNDL"};
    db::Field V_FREUNDL{this, "V_FREUNDL"};
    db::Field N_FREUNDL{this, "N_FREUNDL"};
    db::Field U_NORMAL{this, "U_NORMAL"};
    db::Field V_NORMAL{this, "V_NORMAL"};
    db::Field N_NORMAL{this, "N_NORMAL"};
    db::Field U_ENERG{this, "U_ENERG"};
    db::Field V_ENERG{this, "V_ENERG"};
    db::Field N_ENERG{this, "N_ENERG"};
    db::Field MAHNGEB{this, "MAHNGEB"};
};
