// Structure of the invoice positions. The long text lives in the memo file; there is no tag RA08.
#include "db/documents/dbrech_art_vo.h"

// The structure is built on the first call and lives until the program ends. documentTables()
// keeps its address and the table checks receive it, so it has to stay one static object and not
// become a value returned by copy.
const db::TableSchema& dbrech_art_vo::schema()
{
    // In a numeric field the width counts the decimal point too: 8 with 2 decimals holds at most
    // 99999.99. RA01A joins the invoice number and the position padded to three digits, so
    // position 7 gives "007" and sorts before "010"; without the zeros the text order would differ
    // from the number order. The padding matches the width 3 of A_POSITION, and a wider position
    // would need both changed.
    static const db::TableSchema s{
        .table = "RURI_ART",
        .fileName = "Ruri_Art.dbf",
        .createName = "Ruri_ART.dbf",
        .fields = {
            {"A_IDENT", 'C', 17},
            {"A_RECHNR", 'C', 9},
            {"A_RURI_DAT", 'D', 8},
            {"A_AUF_BUCH", 'C', 17},
            {"A_BUCH_AUF", 'C', 17},
            {"A_R_ANGEL", 'D', 8},
            {"A_AUFTRAG", 'C', 9},
            {"A_POSITION", 'N', 3},
            {"A_SONDER", 'L', 1},
            {"A_ANZAHL", 'N', 8, 2},
            {"A_ERLEDIGT", 'D', 8},
            {"A_ART_NR", 'C', 10},
            {"A_KURZTEXT", 'C', 15},
            {"A_TEXT", 'C', 300},
            {"A_EINHEIT", 'C', 5},
            {"A_MWST", 'N', 7, 3},
            {"A_INFO1", 'C', 30},
            {"A_INFO2", 'C', 50},
            {"A_BESTAND", 'N', 7, 2},
            {"A_MIN_BEST", 'N', 7, 2},
            {"A_LASTDATE", 'D', 8},  // a date field holds eight bytes, whatever width is asked
            {"A_LANGTEXT", 'M', 10},
            {"A_LEER1", 'C', 30},
            {"A_LEER2", 'L', 1},
            {"A_LEER3", 'D', 8},
            {"A_LEER4", 'N', 12, 2},
            {"A_AKT_BEST", 'N', 12, 2},
            {"A_GRUND_PR", 'N', 12, 2},
            {"A_END_PR", 'N', 12, 2},
            {"A_ART_ID", 'N', 9},
            {"A_RABATT", 'N', 7, 3},
            {"A_RAB_SUM", 'N', 12, 2},
            {"A_EURO", 'N', 12, 2},
            {"A_SON_POS", 'L', 1},
            {"A_SON_IN", 'C', 20},
            {"A_BILDER", 'C', 50},
        },
        .tags = {
            {.name = "RA01", .key = "Upper(_FIELD->A_RECHNR)"},
            {.name = "RA01A", .key = "Upper(_FIELD->A_RECHNR)+StrZero(_FIELD->A_POSITION,3,0)"},
            {.name = "RA02", .key = "Upper(_FIELD->A_AUF_BUCH)"},
            {.name = "RA03", .key = "Upper(_FIELD->A_IDENT)"},
            {.name = "RA04", .key = "Upper(_FIELD->A_AUFTRAG)"},
            {.name = "RA05", .key = "Upper(_FIELD->A_ART_NR)"},
            {.name = "RA06", .key = "Upper(_FIELD->A_Kurztext)"},
            {.name = "RA07", .key = "DToS(_FIELD->A_ERLEDIGT)"},
            {.name = "RA09", .key = "_FIELD->A_ART_ID"},
        },
        .indexBaseName = "RURI_ART",
        .order = 1,
        .typed = true,
    };
    return s;
}

// schema() is static, so it can be called here while the base is still being built.
dbrech_art_vo::dbrech_art_vo(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                             const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbrech_art_vo", file, share, readOnly, driver, at)
{
}
