// The user table "USER.dbf" of the data folder.
#pragma once

#include "db/base/dbuser_vo.h"

class dbUSER : public dbUser_vo {
public:
    explicit dbUSER(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                    Where at = Where::here());
};
