// Structure of the dunning letters, read by the letter reports under the alias MAHNUNG.
// V_TEXT, N_TEXT, BEMERK and I_BEMERK are wider than 255 bytes.
#include "db/settings/dbmahnung_vo.h"

// Describes the columns in file order and the index tags over them. dbMahnung passes the tag names
// M01 and M05 as text, so renaming a tag here means changing the calls there too. The amounts are
// twelve wide with two decimals: nine digits, the point and two decimals, up to 999999999.99.
// MAHN_ID's nine characters match the width that AppendNewLetter asks for.
const db::TableSchema& dbmahnung_VO::schema()
{
    // One shared object, built on the first call, so opening further tables does not build the
    // description again.
    static const db::TableSchema s{
        .table = "MAHNUNG",
        .fileName = "Mahnung.dbf",
        .createName = "Mahnung.dbf",
        .fields = {
            {"MAHN_ID", 'C', 9},
            {"BEZAHLT", 'D', 8},
            {"ST_ST", 'C', 2},
            {"STUFE", 'C', 2},
            {"T_STUFE", 'C', 15},
            {"MAHNGEB", 'N', 12, 2},
            {"BE_STATUS", 'C', 20},
            {"BE_FLAG", 'C', 1},
            {"RECHNR", 'C', 9},
            {"R_STUFE", 'C', 11},
            {"RECHDAT", 'D', 8},
            {"KUNNR", 'C', 5},
            {"KUNDENNAME", 'C', 50},
            {"RECHSUMME", 'N', 12, 2},
            {"I_ZAHLT", 'N', 12, 2},
            {"I_DIFF", 'N', 12, 2},
            {"FRIST_AB", 'D', 8},
            {"TAGE", 'N', 3},
            {"TAG_BEZ", 'N', 2},
            {"M_DATUM", 'D', 8},
            {"M_PRN", 'D', 8},
            {"VORLAGE", 'C', 20},
            {"TITEL", 'C', 80},
            {"ANREDE", 'C', 80},
            {"V_TEXT", 'C', 500},
            {"N_TEXT", 'C', 500},
            {"BEMERK", 'C', 300},
            {"I_DATUM", 'D', 8},
            {"I_BEMERK", 'C', 300},
            {"REAL_VAR", 'L', 1},
        },
        // MAHN_ID has nine digits with leading zeros, so M01's character order is numeric order.
        .tags = {
            {.name = "M01", .key = "Upper(_FIELD->MAHN_ID)"},
            {.name = "M02", .key = "Upper(_FIELD->R_STUFE)"},
            {.name = "M03", .key = "Upper(_FIELD->KUNNR)"},
            {.name = "M04", .key = "Upper(_FIELD->BE_FLAG)"},
            {.name = "M05", .key = "Upper(_FIELD->RECHNR)"},
        },
        .indexBaseName = "MAHNUNG",
        .order = 1,
    };
    return s;
}

// The static schema() serves the base before any part of this object is constructed; the text
// beside it is this class's own name.
dbmahnung_VO::dbmahnung_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                           const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbmahnung_VO", file, share, readOnly, driver, at)
{
}
