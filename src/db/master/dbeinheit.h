// The unit table "Einheit.dbf" of the data folder.
#pragma once

#include "db/master/dbeinheit_vo.h"

class dbEinheit : public dbEinheit_VO {
public:
    explicit dbEinheit(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                       Where at = Where::here());
};
