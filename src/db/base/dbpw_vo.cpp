// The password table: reserved fields; its file marks a data folder.
#include "db/base/dbpw_vo.h"

const db::TableSchema& dbPW_VO::schema()
{
    // Supplied with a data folder; the table check never creates it.
    static const db::TableSchema s{
        "PW", "PW.DBF", "",
        {
            {"NAME", 'C', 10},
            {"PW", 'C', 10},
            {"ART", 'C', 10},
            {"LAST", 'D', 8},
            {"TIME", 'C', 10},
            {"BEMERK", 'C', 50},
        },
        {},
        "", 0, false};
    return s;
}

dbPW_VO::dbPW_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly, const QString& driver,
                 Where at)
    : db::GeneratedTable(schema(), "dbPW_VO", file, share, readOnly, driver, at)
{
}
