// Structure of the letter types.
#include "db/settings/dbb_type_vo.h"

const db::TableSchema& dbB_Type_VO::schema()
{
    // The nine characters of T_NR must match the width dbB_TYPE::AppendNewType passes on. T01 is
    // an upper-case key over T_WO, so a search in it needs upper-case text and cannot find a type
    // by number.
    static const db::TableSchema s{
        .table = "B_TYPE",
        .fileName = "B_TYPE.DBF",
        .createName = "B_TYPE.dbf",
        .fields = {
            {"T_NR", 'C', 9},
            {"T_BESCHR", 'C', 25},
            {"T_WO", 'C', 10},
        },
        .tags = {
            {.name = "T01", .key = "Upper(_FIELD->T_WO)"},
        },
        .indexBaseName = "B_TYPE",
        .order = 1,
    };
    return s;
}

dbB_Type_VO::dbB_Type_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                         const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbB_Type_VO", file, share, readOnly, driver, at)
{
}
