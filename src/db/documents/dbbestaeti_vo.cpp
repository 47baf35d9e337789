// Structure of the order confirmations. Callers seek the invoice number right after opening and
// rely on A01 being the active order.
#include "db/documents/dbbestaeti_vo.h"

const db::TableSchema& dbBestaeti_VO::schema()
{
    static const db::TableSchema s{
        .table = "BESTAETI",
        .fileName = "Bestaeti.dbf",
        .createName = "BESTAETI.dbf",
        .fields = {
            {"I_RECHNUM", 'C', 9},
            {"I_DATUM", 'D', 8},
            {"I_TITEL", 'C', 50},
            {"I_TEXT", 'C', 150},
            {"I_TEXT2", 'C', 350},
            {"I_LEER1", 'C', 50},
        },
        .tags = {
            {.name = "A01", .key = "Upper(_FIELD->I_RECHNUM)"},
        },
        .indexBaseName = "BESTAETI",
        .order = 1,
    };
    return s;
}

dbBestaeti_VO::dbBestaeti_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                             const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbBestaeti_VO", file, share, readOnly, driver, at)
{
}
