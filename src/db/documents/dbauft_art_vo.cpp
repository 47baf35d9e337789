// Structure of the order positions. The long text lives in the memo file.
#include "db/documents/dbauft_art_vo.h"

// Static, so the structure can be read without opening a table; the constructor below and
// dbAuft_Art both take it from here before their object exists.
const db::TableSchema& dbAuft_Art_VO::schema()
{
    // Built once and shared. The order of the tags matters: .order = 1 selects the first one,
    // AA01, so a tag put before it would change the order active after opening. AA01A adds the
    // position padded to three digits, so 7 becomes "007" and sorts before "012"; its width has to
    // stay in step with the length of A_POSITION.
    static const db::TableSchema s{
        .table = "AUFT_ART",
        .fileName = "Auft_Art.dbf",
        .createName = "AUFt_Art.dbf",
        .fields = {
            {"A_AUFTRAG", 'C', 9},
            {"A_POSITION", 'N', 3},
            {"A_SONDER", 'L', 1},
            {"A_ANZAHL", 'N', 8, 2},
            {"A_ERLEDIGT", 'D', 8},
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
            {"A_LASTDATE", 'D', 8},  // a date field holds eight bytes, whatever width is asked
            {"A_LANGTEXT", 'M', 10},
            {"A_LEER1", 'C', 30},
            {"A_LEER2", 'L', 1},
            {"A_LEER3", 'D', 8},
            {"A_LEER4", 'N', 12, 2},
            {"A_ART_ID", 'N', 9},
            {"A_RABATT", 'N', 7, 3},
            {"A_RAB_SUM", 'N', 12, 2},
            {"A_EURO", 'N', 12, 2},
            {"A_SON_POS", 'L', 1},
            {"A_SON_IN", 'C', 20},
            {"A_BILDER", 'C', 50},
        },
        .tags = {
            {.name = "AA01", .key = "Upper(_FIELD->A_AUFTRAG)"},
            {.name = "AA01A", .key = "Upper(_FIELD->A_AUFTRAG)+StrZero(_FIELD->A_POSITION,3,0)"},
            {.name = "AA02", .key = "Upper(_FIELD->A_ART_NR)"},
            {.name = "AA03", .key = "Upper(_FIELD->A_Kurztext)"},
            {.name = "AA04", .key = "DToS(_FIELD->A_ERLEDIGT)"},
            {.name = "AA09", .key = "_FIELD->A_ART_ID"},
        },
        .indexBaseName = "AUFT_ART",
        .order = 1,
        .typed = true,
    };
    return s;
}

// The base class gets the structure first; the field members are constructed only after its
// constructor has returned, so it cannot use them.
dbAuft_Art_VO::dbAuft_Art_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                             const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbAuft_Art_VO", file, share, readOnly, driver, at)
{
}
