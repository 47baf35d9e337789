// Structure of the letter places: read in record order, no index.
#include "db/settings/dbb_wo_vo.h"

const db::TableSchema& dbB_WO_VO::schema()
{
    static const db::TableSchema s{
        .table = "B_WO",
        .fileName = "B_WO.DBF",
        .createName = "B_WO.dbf",
        .fields = {
            {"WO", 'C', 15},
            {"FENSTER", 'C', 50},
        },
    };
    return s;
}
