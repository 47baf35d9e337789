// The update-command table: the commands that adapt data taken over from an older installation.
#include "db/base/dbtelv_update_vo.h"

const db::TableSchema& dbTELV_Update_VO::schema()
{
    // The index list names "TELV_UPDA", a file that never exists: the table opens without an active
    // order and is read in record order.
    static const db::TableSchema s{
        "TELV_UPDATE", "TELV_UPDATE.dbf", "TELV_UPDATE.dbf",
        {
            {"LFDNR", 'N', 9},
            {"VERSION", 'C', 20},
            {"BEFEHL", 'C', 20},
            {"P1", 'C', 40},
            {"P2", 'C', 1024},
            {"P3", 'C', 1024},
        },
        {
            {"LFD_NR", "LFDNR"},
        },
        "TELV_UPDA", 1, true};
    return s;
}

dbTELV_Update_VO::dbTELV_Update_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly, const QString& driver,
                                   Where at)
    : db::GeneratedTable(schema(), "dbTELV_Update_VO", file, share, readOnly, driver, at)
{
}
