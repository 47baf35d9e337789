// The salutation table "Anrede.dbf" of the data folder.
#pragma once

#include "db/master/dbanrede_vo.h"

class dbAnrede : public dbAnrede_VO {
public:
    explicit dbAnrede(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                      Where at = Where::here());
};
