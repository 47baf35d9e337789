// Structure of the dunning levels: read in record order, no index. MAHNGEB is the fourth field of
// the file; the six texts before and after the amounts are 500 bytes wide.
#include "db/settings/dbm_frist_vo.h"

const db::TableSchema& dbM_Frist_VO::schema()
{
    static const db::TableSchema s{
        .table = "M_FRIST",
        .fileName = "M_Frist.dbf",
        .createName = "M_Frist.dbf",
        .fields = {
            {"ART", 'C', 2},
            {"TMAHN", 'N', 3},
            {"TDRIST", 'N', 2},
            {"MAHNGEB", 'N', 12, 2},
            {"N_ERSTELLT", 'L', 1},
            {"VORLAGE", 'C', 20},
            {"ART_TEXT", 'C', 20},
            {"U_FREUNDL", 'C', 80},
            {"V_FREUNDL", 'C', 500},
            {"N_FREUNDL", 'C', 500},
            {"U_NORMAL", 'C', 80},
            {"V_NORMAL", 'C', 500},
            {"N_NORMAL", 'C', 500},
            {"U_ENERG", 'C', 80},
            {"V_ENERG", 'C', 500},
            {"N_ENERG", 'C', 500},
        },
    };
    return s;
}

dbM_Frist_VO::dbM_Frist_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                           const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbM_Frist_VO", file, share, readOnly, driver, at)
{
}
