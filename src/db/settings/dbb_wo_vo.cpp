// Structure of the letter places: read in record order, no index.
#include "db/settings/dbb_wo_vo.h"

// Holds the one description of this table's columns; the constructor below passes it to the
// generic base.
const db::TableSchema& dbB_WO_VO::schema()
{
    // Built on the first call and then shared, so the returned reference stays valid until the
    // program ends.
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

dbB_WO_VO::dbB_WO_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                     const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbB_WO_VO", file, share, readOnly, driver, at)
{
}
