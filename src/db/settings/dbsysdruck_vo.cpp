// Structure of the print definitions, shared with the report manager and the report files.
#include "db/settings/dbsysdruck_vo.h"

// Describes the columns in file order and the three tags that scopes select from. The tag keys are
// upper-cased, so the stored case of an index word does not affect its place. D_VOR_REP has no
// tag, which is why PRUEFEDRUCKBUTTON walks through the table to collect it. The index columns
// hold fifteen characters, enough for "RECHNUNGSINFO" with its thirteen. D_L_R, D_R_R, D_T_R and
// D_B_R are three wide with one decimal: one digit, the point and one decimal, at most 9.9.
const db::TableSchema& dbSYSDRUCK_VO::schema()
{
    // Shared by all tables of this class and built only once, when first asked for.
    static const db::TableSchema s{
        .table = "SYSDRUCK",
        .fileName = "SysDruck.DBF",
        .createName = "SysDruck.dbf",
        .fields = {
            {"D_INDEX_1", 'C', 15},
            {"D_INDEX_2", 'C', 15},
            {"D_INDEX_3", 'C', 15},
            {"D_MODI", 'C', 10},
            {"D_SUCHE", 'N', 1},
            {"D_REP_NAME", 'C', 35},
            {"D_DBF_NAME", 'C', 35},
            {"D_DBFSWAP", 'C', 300},
            {"D_BESCHR", 'C', 50},
            {"D_JOBNAME", 'C', 30},
            {"D_PRINTDAT", 'C', 30},
            {"D_MESSAGE", 'C', 30},
            {"D_T_BLITZ", 'C', 80},
            {"D_K_BLITZ", 'C', 200},
            {"D_L_BLITZ", 'M', 10},
            {"D_VAR_1", 'C', 20},
            {"D_WERT_1", 'C', 20},
            {"D_VAR_2", 'C', 20},
            {"D_WERT_2", 'C', 20},
            {"D_VAR_3", 'C', 20},
            {"D_WERT_3", 'C', 20},
            {"D_VAR_4", 'C', 20},
            {"D_WERT_4", 'C', 20},
            {"D_VAR_5", 'C', 20},
            {"D_WERT_5", 'C', 20},
            {"D_DBFTABLE", 'C', 300},
            {"D_LEER1", 'C', 20},
            {"D_LEER2", 'D', 8},
            {"D_LEER3", 'N', 10, 2},
            {"D_MODAL", 'L', 1},
            {"D_ZOOM", 'C', 20},
            {"D_SYMWIN", 'C', 20},
            {"D_WINGROSS", 'C', 20},
            {"D_L_R", 'N', 3, 1},
            {"D_R_R", 'N', 3, 1},
            {"D_T_R", 'N', 3, 1},
            {"D_B_R", 'N', 3, 1},
            {"D_LEER20", 'C', 100},
            {"D_LEER21", 'N', 12, 2},
            {"D_IST_NEU", 'L', 1},
            {"D_REP_NEU", 'C', 35},
            {"D_VOR_REP", 'C', 35},
        },
        // Digit n of a print request's scope key selects D_INDEX_n and its tag D_0n.
        .tags = {
            {.name = "D_01", .key = "Upper(_FIELD->D_INDEX_1)"},
            {.name = "D_02", .key = "Upper(_FIELD->D_INDEX_2)"},
            {.name = "D_03", .key = "Upper(_FIELD->D_INDEX_3)"},
        },
        .indexBaseName = "SYSDRUCK",
        .order = 1,
    };
    return s;
}

// Only hands over the shared description, the class name and the caller's arguments; finding the
// file in the data folder is left to dbSysDruck.
dbSYSDRUCK_VO::dbSYSDRUCK_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                             const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbSYSDRUCK_VO", file, share, readOnly, driver, at)
{
}
