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
