// Structure of the payment-term texts: one text per record, read in record order, no index.
#include "db/documents/dbzahlbem_vo.h"

const db::TableSchema& dbzahlbem_vo::schema()
{
    static const db::TableSchema s{
        .table = "ZAHLBEM",
        .fileName = "ZahlBem.dbf",
        .createName = "ZahlBem.dbf",
        .fields = {
            {"BEMERKUNG", 'C', 200},
        },
        .typed = true,
    };
    return s;
}

dbzahlbem_vo::dbzahlbem_vo(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                           const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbzahlbem_vo", file, share, readOnly, driver, at)
{
}
