// Structure of the stock table. Despite its name B_ART_NR holds the numeric article id; every
// lookup selects B02 and seeks it.
#include "db/master/dbbestand_vo.h"

// Static, so that the constructors can call it in their initialiser lists, before the base object
// exists.
const db::TableSchema& dbBestand_VO::schema()
{
    // Designated initialisers must follow the declaration order of db::TableSchema. B02 indexes
    // the bare number, so it is sought with a numeric value, while B01 and B03 hold upper-cased
    // text. The three B_LA amounts have two decimals, which is why bookings are rounded to two
    // places before they are stored or compared.
    static const db::TableSchema s{
        .table = "BESTAND",
        .fileName = "Bestand.dbf",
        .createName = "BESTAND.dbf",
        .fields = {
            {"B_ART_ID", 'C', 17},
            {"B_ART_NR", 'N', 9},
            {"B_LA_ORT", 'C', 50},
            {"B_LA_NR", 'C', 25},
            {"B_LA_INFO", 'C', 50},
            {"B_LA_GRUND", 'N', 12, 2},
            {"B_LA_IST", 'N', 12, 2},
            {"B_LA_MIN", 'N', 12, 2},
            {"B_LEER1", 'C', 40},
            {"B_LEER2", 'C', 20},
            {"B_LEER3", 'D', 8},
            {"B_LEER4", 'N', 12, 2},
            {"B_LEER5", 'L', 1},
        },
        .tags = {
            {.name = "B01", .key = "Upper(_FIELD->B_ART_ID)"},
            {.name = "B02", .key = "_FIELD->B_ART_NR"},
            {.name = "B03", .key = "Upper(_FIELD->B_LA_ORT)"},
        },
        .indexBaseName = "BESTAND",
        .order = 1,
    };
    // Built once, on the first call; the reference stays valid until the program ends.
    return s;
}

dbBestand_VO::dbBestand_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                           const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbBestand_VO", file, share, readOnly, driver, at)
{
}
