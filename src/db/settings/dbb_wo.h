// The letter places "B_WO.DBF" of the data folder, read in record order.
#pragma once

#include "db/settings/dbb_wo_vo.h"

class dbB_WO : public dbB_WO_VO {
public:
    explicit dbB_WO(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                    Where at = Where::here());
};
