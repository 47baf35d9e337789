// Structure of the serial-number table. A new position ident is the highest A_ID in A01 plus one.
#include "db/master/dbar_id_sn_vo.h"

// Static, so that the constructors can call it in their initialiser lists, before the base object
// exists. dbAR_ID_SN takes the file name from here as well.
const db::TableSchema& dbAR_ID_SN_VO::schema()
{
    // Designated initialisers must follow the declaration order of db::TableSchema. The width of
    // A_ID must equal dbAR_ID_SN::kIdentWidth. A01 sorts the idents as text, and their fixed
    // layout makes its last record the highest number, which the draw of a new ident relies on.
    static const db::TableSchema s{
        .table = "AR_ID_SN",
        .fileName = "AR_ID_SN.dbf",
        .createName = "AR_ID_SN.dbf",
        .fields = {
            {"A_ID", 'C', 17},
            {"A_ART_NR", 'N', 9},
            {"A_RECHNR", 'C', 9},
            {"A_ART_BEZ", 'C', 10},
            {"A_ART_KURZ", 'C', 15},
            {"A_ANGEL", 'D', 8},
            {"A_SERIEN", 'C', 30},
            {"A_HAENDLER", 'C', 30},
            {"A_KUN_NAM", 'C', 50},
            {"A_KUN_NR", 'C', 5},
            {"A_STATUS", 'C', 10},
            {"A_ANZAHL", 'N', 8, 2},
            {"A_LEER1", 'C', 40},
            {"A_LEER2", 'C', 20},
            {"A_LEER3", 'D', 8},
            {"A_LEER4", 'N', 12, 2},
            {"A_LEER5", 'L', 1},
        },
        .tags = {
            {.name = "A01", .key = "Upper(_FIELD->A_ID)"},
            {.name = "A02", .key = "_FIELD->A_ART_NR"},
            {.name = "A03", .key = "Upper(_FIELD->A_SERIEN)"},
            {.name = "A04", .key = "Upper(_FIELD->A_KUN_NR)"},
        },
        .indexBaseName = "AR_ID_SN",
        .order = 1,
    };
    // The reference stays valid until the program ends, since the schema is built once, on the
    // first call.
    return s;
}

dbAR_ID_SN_VO::dbAR_ID_SN_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                             const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbAR_ID_SN_VO", file, share, readOnly, driver, at)
{
}
