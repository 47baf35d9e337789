// The letter templates "B_VORLAG.dbf" of the data folder.
#pragma once

#include "db/settings/dbb_vorlag_vo.h"

class dbB_VORLAG : public dbB_Vorlag_VO {
public:
    explicit dbB_VORLAG(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                        Where at = Where::here());
};
