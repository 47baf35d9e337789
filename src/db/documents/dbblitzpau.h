// The quick-position slots "BLITZPAU.dbf" of the data folder; record n is slot n.
#pragma once

#include "db/documents/dbblitzpau_vo.h"

class dbBlitzPau : public dbBlitzPau_VO {
public:
    explicit dbBlitzPau(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                        Where at = Where::here());
};
