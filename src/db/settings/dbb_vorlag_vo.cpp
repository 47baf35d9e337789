// Structure of the letter templates. The letter text lives in the memo file.
#include "db/settings/dbb_vorlag_vo.h"

const db::TableSchema& dbB_Vorlag_VO::schema()
{
    // T_NR is nine characters wide like the number in B_TYPE, so a type's number fits unchanged;
    // V01 sorts by it and thereby keeps the templates of one type together. The 10 of the memo
    // field B_BRIEF is the width of the reference kept in the record, not a limit on the letter's
    // length.
    static const db::TableSchema s{
        .table = "B_VORLAG",
        .fileName = "B_VORLAG.dbf",
        .createName = "B_VORLAG.dbf",
        .fields = {
            {"B_NR", 'C', 9},
            {"K_NR", 'C', 5},
            {"B_A_R_NR", 'C', 9},
            {"WO", 'C', 10},
            {"T_NR", 'C', 9},
            {"T_BESCHR", 'C', 25},
            {"B_R_BESCH", 'C', 25},
            {"B_REPORT", 'C', 15},
            {"B_DATUM", 'D', 8},
            {"B_BESCHR", 'C', 80},
            {"B_INFO", 'C', 80},
            {"B_ART", 'C', 80},
            {"B_BRIEF", 'M', 10},
            {"B_LEER1", 'C', 10},
            {"B_LEER2", 'C', 20},
            {"B_LEER3", 'C', 30},
            {"B_LEER4", 'D', 8},
            {"B_LEER5", 'N', 9, 2},
        },
        .tags = {
            {.name = "V01", .key = "Upper(_FIELD->T_NR)"},
        },
        .indexBaseName = "B_VORLAG",
        .order = 1,
    };
    return s;
}

// Hands the shared structure to the base class, whose reference stays valid because the structure
// is static.
dbB_Vorlag_VO::dbB_Vorlag_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                             const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbB_Vorlag_VO", file, share, readOnly, driver, at)
{
}
