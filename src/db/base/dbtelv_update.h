// The update-command table "TELV_UPDATE.dbf" of the data folder.
#pragma once

#include "db/base/dbtelv_update_vo.h"

class dbTELV_UPDATE : public dbTELV_Update_VO {
public:
    explicit dbTELV_UPDATE(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                           Where at = Where::here());
};
