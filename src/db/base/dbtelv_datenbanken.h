// The database list "TELV_Datenbanken.dbf" of the data folder.
#pragma once

#include "db/base/dbtelv_datenbanken_vo.h"

class dbTELV_Datenbanken : public dbTELV_Datenbanken_VO {
public:
    explicit dbTELV_Datenbanken(std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                                const QString& driver = {}, Where at = Where::here());
};
