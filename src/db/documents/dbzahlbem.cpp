/*
 * Opens the payment-term texts under the schema's file name in the data folder.
 */
#include "db/documents/dbzahlbem.h"

#include "db/base/datafolder.h"

dbZahlBem::dbZahlBem(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbzahlbem_vo(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}
