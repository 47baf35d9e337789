// The database list: the tables of the data folder, checked and taken over in record order.
#include "db/base/dbtelv_datenbanken_vo.h"

const db::TableSchema& dbTELV_Datenbanken_VO::schema()
{
    // Comes with the installation; its check only reports a missing file and never creates one.
    static const db::TableSchema s{
        "TELV_DATENBANKEN", "TELV_Datenbanken.dbf", "",
        {
            {"DB_NAME", 'C', 20},
            {"UPD", 'L', 1},
            {"D_ZAP", 'L', 1},
            {"L1", 'C', 10},
            {"L2", 'N', 12, 2},
        },
        {},
        "", 0, false};
    return s;
}

dbTELV_Datenbanken_VO::dbTELV_Datenbanken_VO(const QString& file, std::optional<bool> share,
                                             std::optional<bool> readOnly, const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbTELV_Datenbanken_VO", file, share, readOnly, driver, at)
{
}
