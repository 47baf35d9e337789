// The event table: reserved for event records (date, time, user).
#include "db/base/dbsysevent_vo.h"

// Lays out one event per record, with S_DATE as a real date but S_TIME as text of 12 characters.
const db::TableSchema& dbSysEvent_VO::schema()
{
    static const db::TableSchema s{
        "SYSEVENT", "SysEvent.DBF", "SysEvent.dbf",
        {
            {"S_DATE", 'D', 8},
            {"S_TIME", 'C', 12},
            {"S_USER", 'C', 10},
        },
        {},
        "", 0, false};
    // The same object comes back on each call, so the reference stays valid until the program
    // ends.
    return s;
}

dbSysEvent_VO::dbSysEvent_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly, const QString& driver,
                             Where at)
    : db::GeneratedTable(schema(), "dbSysEvent_VO", file, share, readOnly, driver, at)
{
}
