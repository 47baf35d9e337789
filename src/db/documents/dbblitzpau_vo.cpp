// Structure of the quick positions. The table has no index: a slot is reached by its record number,
// and the check creates the file with its ten blank slots.
#include "db/documents/dbblitzpau_vo.h"

const db::TableSchema& dbBlitzPau_VO::schema()
{
    static const db::TableSchema s{
        .table = "BLITZPAU",
        .fileName = "BLITZPAU.dbf",
        .createName = "BLITZPAU.dbf",
        .fields = {
            {"B_POS", 'C', 10},
            {"B_KURZTEXT", 'C', 15},
        },
    };
    return s;
}

dbBlitzPau_VO::dbBlitzPau_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                             const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbBlitzPau_VO", file, share, readOnly, driver, at)
{
}
