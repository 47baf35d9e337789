// Structure of the header and footer texts. Report files read every field by name, the reserved
// ones included. The file's order puts BK_04 before LK_04.
#include "db/settings/dbkopf_fus_vo.h"

// Lists the columns in file order, each with its name, DBF type letter, width and, for S_02, its
// decimals. The widths limit what fits: RF_02 has five characters for the "JA" that
// dbKopf_Fus::SaveOptions writes, and RK_05 has ten for the delivery notes' options. S_02 is nine
// wide with two decimals, which leaves six digits before the point, so 999999.99 is its largest
// value.
const db::TableSchema& dbKopf_Fus_VO::schema()
{
    // Initialised once, on the first call, even when several threads arrive together. The
    // designated initialisers have to keep the order in which TableSchema declares its members.
    static const db::TableSchema s{
        .table = "KOPF_FUS",
        .fileName = "KOpf_Fus.dbf",
        .createName = "Kopf_FUS.dbf",
        .fields = {
            {"K_01", 'L', 1},
            {"AK_02", 'C', 5},
            {"AK_03", 'C', 5},
            {"AK_04", 'C', 10},
            {"AK_05", 'C', 10},
            {"AK_08", 'C', 20},
            {"AK_09", 'C', 20},
            {"AK_12", 'C', 30},
            {"AK_14", 'C', 40},
            {"AK_16", 'C', 100},
            {"AK_17", 'C', 200},
            {"AK_18", 'C', 100},
            {"AF_01", 'C', 5},
            {"AF_02", 'C', 5},
            {"AF_03", 'C', 10},
            {"AF_04", 'C', 10},
            {"AF_05", 'C', 20},
            {"AF_07", 'C', 30},
            {"AF_09", 'C', 40},
            {"AF_11", 'C', 50},
            {"AF_12", 'C', 100},
            {"AF_13", 'C', 200},
            {"RK_02", 'C', 5},
            {"RK_03", 'C', 5},
            {"RK_04", 'C', 10},
            {"RK_05", 'C', 10},
            {"RK_08", 'C', 20},
            {"RK_09", 'C', 20},
            {"RK_12", 'C', 30},
            {"RK_14", 'C', 40},
            {"RK_16", 'C', 100},
            {"RK_17", 'C', 200},
            {"RK_18", 'C', 100},
            {"RF_01", 'C', 5},
            {"RF_02", 'C', 5},
            {"RF_03", 'C', 10},
            {"RF_04", 'C', 10},
            {"RF_05", 'C', 20},
            {"RF_06", 'C', 20},
            {"RF_07", 'C', 30},
            {"RF_09", 'C', 40},
            {"RF_11", 'C', 50},
            {"RF_12", 'C', 100},
            {"RF_13", 'C', 200},
            {"S_01", 'N', 3},
            {"S_02", 'N', 9, 2},
            {"S_03", 'C', 80},
            {"S_04", 'C', 200},
            {"BK_04", 'C', 10},
            {"LK_04", 'C', 10},
        },
        .tags = {
            {.name = "K01", .key = "_FIELD->K_01"},
        },
        .indexBaseName = "KOPF_FUS",
        .order = 1,
        .typed = true,
    };
    return s;
}

// schema() is static and can therefore be called before the base part exists; calling a non-static
// member at this point would be undefined behaviour.
dbKopf_Fus_VO::dbKopf_Fus_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                             const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbKopf_Fus_VO", file, share, readOnly, driver, at)
{
}
