// The grid-layout table "F_Browser.DBF" of the data folder.
#pragma once

#include "db/base/dbf_browser_vo.h"

class dbF_Browser : public dbF_Browser_VO {
public:
    explicit dbF_Browser(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                         Where at = Where::here());
};
