// The grid-layout table: one record per column of a user's or the general layout of a grid.
#include "db/base/dbf_browser_vo.h"

const db::TableSchema& dbF_Browser_VO::schema()
{
    // The index list names "F_BROWSE", a file that never exists: the table opens without an active
    // order; users select F02 by name.
    static const db::TableSchema s{
        "F_BROWSER", "F_Browser.DBF", "F_Browser.dbf",
        {
            {"F_MUSS", 'L', 1},
            {"F_FOLGE", 'C', 2},
            {"F_FENSTER", 'C', 30},
            {"F_ART", 'C', 10},
            {"F_AKTIV", 'C', 1},
            {"F_USER", 'C', 10},
            {"F_FELD_AKT", 'L', 1},
            {"F_FELD_NAM", 'C', 10},
            {"F_FELD_IND", 'L', 1},
            {"F_FELD_AUS", 'C', 20},
            {"F_FELD_CAP", 'C', 15},
            {"F_FELD_LAE", 'N', 3},
            {"F_LEER", 'C', 10},
        },
        {
            {"F01", "_FIELD->F_Fenster+_field->F_ART+_field->F_FOLGE"},
            {"F02", "_FIELD->F_Fenster+_field->F_ART+_field->F_USER+_field->F_FOLGE"},
        },
        "F_BROWSE", 1, true};
    return s;
}

dbF_Browser_VO::dbF_Browser_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly, const QString& driver,
                               Where at)
    : db::GeneratedTable(schema(), "dbF_Browser_VO", file, share, readOnly, driver, at)
{
}
