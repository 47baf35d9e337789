// The VAT rates "MWST.dbf" of the data folder. M01 orders them by the default flag, FALSE first,
// so a seek of TRUE finds a flagged rate.
#pragma once

#include "db/master/dbmwst_vo.h"

class dbMWST : public dbMWST_VO {
public:
    explicit dbMWST(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                    Where at = Where::here());
};
