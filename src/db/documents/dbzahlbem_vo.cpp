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
