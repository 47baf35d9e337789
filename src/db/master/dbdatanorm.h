// The DATANORM articles "Datanorm.dbf" of the data folder. Another program writes the file and its
// index: the system opens it read-only and only searches it, in the orders A02 (article number),
// A07 (match code) and A09 (text) when the index holds them. An index that cannot be read leaves
// the table in record order and is noted in the error log.
#pragma once

#include "db/master/dbdatanorm_vo.h"

class dbDatanorm : public dbDatanorm_VO {
public:
    // Opens read-only whatever `readOnly` asks.
    explicit dbDatanorm(std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                        const QString& driver = {}, Where at = Where::here());
};
