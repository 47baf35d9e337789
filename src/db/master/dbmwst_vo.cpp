// Structure of the VAT rates. M01 orders by the default flag, a logical key.
#include "db/master/dbmwst_vo.h"

const db::TableSchema& dbMWST_VO::schema()
{
    // One shared structure for the table class, the check and the registry. M_MWST keeps three
    // decimals in seven characters, so 19 is held as 19.000. The key's mixed case does no harm, as
    // xBase field names ignore case.
    static const db::TableSchema s{
        .table = "MWST",
        .fileName = "MWST.dbf",
        .createName = "MWST.dbf",
        .fields = {
            {"M_NR", 'N', 2},
            {"M_MWST", 'N', 7, 3},
            {"M_BESCHR", 'C', 30},
            {"M_VORGABE", 'L', 1},
            {"M_LEER", 'C', 10},
        },
        .tags = {
            {.name = "M01", .key = "_FIELD->M_VORgabe"},
        },
        .indexBaseName = "MWST",
        .order = 1,
    };
    return s;
}

dbMWST_VO::dbMWST_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                     const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbMWST_VO", file, share, readOnly, driver, at)
{
}
