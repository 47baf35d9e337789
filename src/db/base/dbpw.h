// The password table "PW.DBF" of the data folder.
#pragma once

#include "db/base/dbpw_vo.h"

class dbPW : public dbPW_VO {
public:
    explicit dbPW(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                  Where at = Where::here());
};
