// Structure of the holiday table. The file comes with the data folder: the check never creates,
// packs or indexes it, so there is no create name and no index.
#include "db/master/dbfeier_vo.h"

const db::TableSchema& dbFeier_VO::schema()
{
    static const db::TableSchema s{
        .table = "FEIER",
        .fileName = "Feier.DBF",
        .fields = {
            {"TAG", 'C', 2},
            {"MONAT", 'C', 2},
            {"BESCHR", 'C', 20},
        },
    };
    return s;
}

dbFeier_VO::dbFeier_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                       const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbFeier_VO", file, share, readOnly, driver, at)
{
}
