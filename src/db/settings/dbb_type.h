// The letter types "B_TYPE.DBF" of the data folder.
#pragma once

#include "db/settings/dbb_type_vo.h"

class dbB_TYPE : public dbB_Type_VO {
public:
    explicit dbB_TYPE(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                      Where at = Where::here());

    // Appends a letter type with the next T_NR (see db::appendNumbered): the new record is current
    // and the file lock held until the caller commits and unlocks. Empty when nothing was appended.
    QString AppendNewType();
};
