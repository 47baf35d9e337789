// Structure of the DATANORM article table. Another program writes the file and its index; the
// check leaves it alone. The tags are the three orders the search needs.
#include "db/master/dbdatanorm_vo.h"

const db::TableSchema& dbDatanorm_VO::schema()
{
    static const db::TableSchema s{
        .table = "DATANORM",
        .fileName = "Datanorm.dbf",
        .fields = {
            {"FIRMA", 'C', 20},
            {"ID_POS", 'C', 16},
            {"POSITION", 'C', 15},
            {"D_TEXT", 'C', 100},
            {"D_TEXT2", 'C', 11},
            {"P_ART", 'C', 6},
            {"NETTO", 'N', 12, 2},
            {"BRUTTO", 'N', 12, 2},
            {"EINHEIT", 'C', 4},
            {"G_RABATT", 'C', 4},
            {"G_RABATT2", 'C', 5},
            {"G_HAUPT", 'C', 3},
            {"G_HAUPT2", 'C', 4},
            {"MATCH", 'C', 15},
            {"MATCH2", 'C', 16},
            {"KATALOG", 'C', 8},
            {"KOSTENART", 'N', 5},
            {"M_DATE", 'D', 8},
            {"D_DATE", 'D', 8},
            {"D_STATUS", 'C', 3},
            {"DEL", 'C', 2},
            {"L_PREIS", 'L', 1},
            {"L_TEXT", 'L', 1},
            {"L_EINHEIT", 'L', 1},
            {"ARTID", 'N', 9},
            {"FEHLER", 'C', 30},
            {"LEER1", 'C', 10},
            {"LEER2", 'D', 8},
        },
        // The search opens in A02 ("Position "), and offers A07 ("Match    ") and A09 ("Text     ").
        .tags = {
            {.name = "A02", .key = "UPPER( POSITION )"},
            {.name = "A07", .key = "UPPER( MATCH )"},
            {.name = "A09", .key = "LEFT(UPPER( D_TEXT ),10)"},
        },
        .indexBaseName = "DATANORM",
        .order = 1,
    };
    return s;
}

dbDatanorm_VO::dbDatanorm_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                             const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbDatanorm_VO", file, share, readOnly, driver, at)
{
}
