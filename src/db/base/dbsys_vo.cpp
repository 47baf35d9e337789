// The station-slot table: one record per workstation slot; only its record locks matter.
#include "db/base/dbsys_vo.h"

const db::TableSchema& dbSys_VO::schema()
{
    // Comes with the installed data folder; the table check never creates it.
    static const db::TableSchema s{
        "SYS", "SYS.DBF", "",
        {
            {"SYS", 'C', 10},
        },
        {},
        "", 0, false};
    return s;
}

dbSys_VO::dbSys_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly, const QString& driver,
                   Where at)
    : db::GeneratedTable(schema(), "dbSys_VO", file, share, readOnly, driver, at)
{
}
