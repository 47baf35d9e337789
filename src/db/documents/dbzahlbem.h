// The payment-term texts "ZahlBem.dbf" of the data folder, read in record order.
#pragma once

#include "db/documents/dbzahlbem_vo.h"

class dbZahlBem : public dbzahlbem_vo {
public:
    explicit dbZahlBem(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                       Where at = Where::here());
};
