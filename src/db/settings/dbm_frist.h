// The dunning levels "M_Frist.dbf" of the data folder, read in record order.
#pragma once

#include "db/settings/dbm_frist_vo.h"

class dbM_Frist : public dbM_Frist_VO {
public:
    explicit dbM_Frist(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                       Where at = Where::here());
};
