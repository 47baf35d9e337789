// The station-slot table "SYS.DBF" of the data folder.
#pragma once

#include "db/base/dbsys_vo.h"

class dbSYS : public dbSys_VO {
public:
    explicit dbSYS(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                   Where at = Where::here());
};
