// The rental-article table: one record per article that is rented out or sold.
#include "db/master/dbmiet_art_vo.h"

const db::TableSchema& dbMiet_Art_VO::schema()
{
    // Built at the first call and kept until the program ends, so the pointers that the check and
    // the registry take stay valid. A01 and A02 are upper-case keys and need upper-case search
    // text. A09 holds the id as a number, while A10 holds it as nine characters of text, so a seek
    // there needs the form dbMiet_Art::idText gives.
    static const db::TableSchema s{
        "MIET_ART", "Miet_ART.dbf", "Miet_ART.dbf",
        {
            {"A_ART_NR", 'C', 10},
            {"A_KURZTEXT", 'C', 15},
            {"A_TEXT", 'C', 300},
            {"A_EINHEIT", 'C', 5},
            {"A_PREIS", 'N', 12, 2},
            {"A_MWST", 'N', 7, 3},
            {"A_INFO1", 'C', 30},
            {"A_INFO2", 'C', 50},
            {"A_BESTAND", 'N', 7, 2},
            {"A_MIN_BEST", 'N', 7, 2},
            {"A_AKT_BEST", 'N', 12, 2},
            {"A_LASTDATE", 'D', 8},  // a dBASE date is eight bytes wide
            {"A_LANGTEXT", 'M', 10},
            {"A_BILDER", 'C', 50},
            {"A_LEER1", 'C', 30},
            {"A_LEER2", 'L', 1},
            {"A_LEER3", 'D', 8},
            {"A_LEER4", 'N', 12, 2},
            {"A_ART_ID", 'N', 9},
        },
        {
            {"A01", "Upper(_FIELD->A_ART_NR)"},
            {"A02", "Upper(_FIELD->A_Kurztext)"},
            {"A09", "_FIELD->A_ART_ID"},
            {"A10", "Str(_FIELD->A_ART_ID,9,0)"},
        },
        "MIET_ART", 1, true};
    return s;
}

// schema() is static and can therefore be called here, before the base class exists.
dbMiet_Art_VO::dbMiet_Art_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                             const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbMiet_Art_VO", file, share, readOnly, driver, at)
{
}
